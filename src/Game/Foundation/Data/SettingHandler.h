#pragma once

#include "Game/Foundation/Singletons/PersistentSingleton.h"

namespace Vuzad::Data {

/// Whether the plane flies to the finger, or copies its movement.
enum class ControlType { Direct, Relative };
enum class SkillPosition { Left, Right };

/// The player's settings. A change is announced at once, and stored on pause and at the end.
class SettingHandler : public PersistentSingleton<SettingHandler> {
 public:
  static inline Engine::Event<bool> MusicChanged;
  static inline Engine::Event<bool> SoundChanged;
  static inline Engine::Event<ControlType> ControlTypeChanged;
  static inline Engine::Event<int> SensivityChanged;
  static inline Engine::Event<SkillPosition> SkillPositionChanged;

  static void Describe(Engine::Schema<SettingHandler>& schema);

  bool GetMusicState() const { return isOnMusic; }
  bool GetSoundState() const { return isOnSound; }
  ControlType GetControlType() const { return controlType; }
  int GetSensivity() const { return sensivity; }
  SkillPosition GetSkillPosition() const { return skillPosition; }

  // These two toggle.
  void ChangeMusicSetting();
  void ChangeSoundSetting();

  void ChangeControlType(ControlType type);
  void ChangeSensivity(int sen);
  void ChangeSkillPosition(SkillPosition skillPos);

  void SaveAll();

  void OnApplicationPause(bool paused) override;

  // With their first-run values.
  bool isOnMusic = true;
  bool isOnSound = true;
  ControlType controlType = ControlType::Relative;
  int sensivity = 1;
  SkillPosition skillPosition = SkillPosition::Left;

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  /// Calls `visit(key, field)` for each setting.
  template <class Visit>
  void ForEachSetting(Visit visit);
};

}  // namespace Vuzad::Data
