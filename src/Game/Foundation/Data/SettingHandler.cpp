/*
 * Keeps the player's settings in memory and mirrors them to the store. ForEachSetting pairs each
 * store key with its field, and both loading and saving go through it, so the two cannot disagree.
 * The Change methods update a field and raise its event but write nothing; that is left to
 * SaveAll.
 */
#include "Game/Foundation/Data/SettingHandler.h"

#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Data/Records.h"

namespace Vuzad::Data {

REGISTER_COMPONENT(SettingHandler);

void SettingHandler::Describe(Engine::Schema<SettingHandler>& schema) {
  schema.Operation("ChangeMusicSetting", &SettingHandler::ChangeMusicSetting);
  schema.Operation("ChangeSoundSetting", &SettingHandler::ChangeSoundSetting);
  schema.Operation("ChangeControlType", &SettingHandler::ChangeControlType);
  schema.Operation("ChangeSensivity", &SettingHandler::ChangeSensivity);
  schema.Operation("ChangeSkillPosition", &SettingHandler::ChangeSkillPosition);
  schema.Operation("SaveAll", &SettingHandler::SaveAll);
}

// A new setting needs a line here to be loaded and saved. If a key is changed, the value under the
// old one is no longer read, and the default is stored under the new one.
template <class Visit>
void SettingHandler::ForEachSetting(Visit visit) {
  visit("IsOnMusic", isOnMusic);
  visit("IsOnSound", isOnSound);
  visit("ControlType", controlType);
  visit("Sensivity", sensivity);
  visit("SkillPosition", skillPosition);
}

void SettingHandler::OnWake() {
  // The field still holds its initialiser at this point, and that is what a missing key receives.
  ForEachSetting([](std::string_view key, auto& field) { field = LoadOrCreate(key, field); });
}

void SettingHandler::SaveAll() {
  ForEachSetting([](std::string_view key, const auto& field) { Platform::SaveStore::Save(key, field); });
}

void SettingHandler::OnApplicationPause(bool paused) {
  if (paused) SaveAll();
}

void SettingHandler::OnDestroy() { SaveAll(); }

void SettingHandler::ChangeMusicSetting() {
  isOnMusic = !isOnMusic;
  // Raised after the field is set, so a listener that calls GetMusicState gets the new value.
  MusicChanged.Raise(isOnMusic);
}

void SettingHandler::ChangeSoundSetting() {
  isOnSound = !isOnSound;
  SoundChanged.Raise(isOnSound);
}

void SettingHandler::ChangeControlType(ControlType type) {
  controlType = type;
  ControlTypeChanged.Raise(type);
}

void SettingHandler::ChangeSensivity(int sen) {
  sensivity = sen;
  SensivityChanged.Raise(sen);
}

void SettingHandler::ChangeSkillPosition(SkillPosition skillPos) {
  skillPosition = skillPos;
  SkillPositionChanged.Raise(skillPos);
}

}  // namespace Vuzad::Data
