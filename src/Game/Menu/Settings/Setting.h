#pragma once

#include "Engine/Scene/Component.h"

/// The older settings panel, which switches the volumes of the sound effects and of the music object themselves.
class Setting : public Engine::Component {
 public:
  static constexpr char kOwnName[] = "Setting";
  static constexpr char kMusicObject[] = "Music";

  static void Describe(Engine::Schema<Setting>& schema);

  /// `off` is the button's "off" mark.
  void SoundOff(Engine::Ref<Engine::Object> off);
  void MusicOff(Engine::Ref<Engine::Object> off);

 protected:
  void OnStart() override;
};
