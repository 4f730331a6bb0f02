// Any bytes as the file of a store entry: read as the stores read it, then taken as each kind of value that the game
// keeps in them (built of the readers alone, those that need no more of the game). An entry that does not read is set
// aside, and reads as missing.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Engine/Core/Codec.h"
#include "Engine/Core/Schema.h"
#include "Engine/Time/DateTime.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/KeyFiles.h"
#include "Target.h"

#ifndef VELDRA_FUZZ_READERS_ONLY
#include "Game/Foundation/Data/UpgradePlayer.h"
#endif

namespace {

constexpr std::string_view kKey = "Entry";

/// A folder of its own for the run, gone at the end.
struct ScratchFolder {
  ScratchFolder() {
    path = (std::filesystem::temp_directory_path() / "store-fuzz-XXXXXX").string();
    Fuzz::Require(mkdtemp(path.data()) != nullptr, "a scratch folder can be made");
  }
  ~ScratchFolder() { std::filesystem::remove_all(path); }
  std::string path;
};

const std::string& Folder() {
  static const ScratchFolder folder;
  return folder.path;
}

template <class T>
void TakeAs(const Engine::Value& value) {
  try {
    (void)Engine::FromValue<T>(value, {.skipUnknownFields = true});
  } catch (const Engine::DataError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Platform::KeyFiles store(Folder());
  const std::string path = store.PathOf(kKey);
  Fuzz::Require(Platform::Files::Write(path, Fuzz::Text(data, size)), "the entry can be written");
  if (const std::optional<Engine::Value>& value = store.Read(kKey)) {
    TakeAs<int>(*value);
    TakeAs<float>(*value);
    TakeAs<std::string>(*value);
    TakeAs<Engine::DateTime>(*value);
#ifndef VELDRA_FUZZ_READERS_ONLY
    TakeAs<Vuzad::Data::UpgradePlayerIndex>(*value);
#endif
  } else {
    Fuzz::Require(!Platform::Files::Exists(path), "an entry that does not read is set aside");
  }
  return 0;
}
