#include "Engine/Audio/Sound.h"

#include "Engine/Core/Content.h"

namespace Engine {

Sound Sound::FromValue(const Value& from) {
  Sound sound;
  if (from.IsNull()) return sound;
  sound.name_ = from.AsText();
  // Recipes lie in the subfolders; the top holds only what they share.
  const bool inSubfolder = sound.name_.find('/') != std::string::npos;
  if (!inSubfolder || !Content::Exists("sound/" + sound.name_ + ".yaml"))
    from.Fail("unknown sound '" + sound.name_ + "'");
  return sound;
}

Value Sound::ToValue() const { return *this ? Value(name_) : Value(); }

}  // namespace Engine
