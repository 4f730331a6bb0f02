#pragma once

#include <map>
#include <string>

#include "Engine/Scene/Component.h"

namespace Engine {
class Text;
}

/// Writes the frames a second into a label. The first one to start stays across scenes, and later ones remove
/// themselves.
class ShowFPS : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ShowFPS>& schema);

  static const std::string& GetIntString(int number);

  float f_UpdateInterval = 0.5f;
  Engine::Ref<Engine::Text> text;

 protected:
  void OnStart() override;

 private:
  void OnUpdate() override;

  static inline bool isInstance = false;
  static inline std::map<int, std::string> _intStrings;

  float f_LastInterval = 0;
  int i_Frames = 0;
  float f_Fps = 0;
};
