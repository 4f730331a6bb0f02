/*
 * Shows the stored player settings on the panel and writes each change back through
 * `SettingHandler`; apart from the sensitivity index, the panel keeps no copy of them. The switch
 * methods change the stored state first and then call the matching Show method, which reads that
 * state back and sets the sprites, marks or lever from it. The language goes its own way, through
 * `Engine::Localization`, and its marks are renewed on each enable, while the rest is renewed by
 * `Refresh`.
 */
#include "Game/Menu/Settings/SettingsManager.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scene/Describe.h"
#include "Engine/Time/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localization.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UiTweens.h"
#include "Game/Ads/Consent/OrvaneUMP.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/SettingHandler.h"
#include "Game/Foundation/Helper.h"

using Vuzad::Data::ControlType;
using Vuzad::Data::SettingHandler;
using Vuzad::Data::SkillPosition;

namespace NewUI_1 {

REGISTER_COMPONENT(SettingsManager);

void SettingsManager::Describe(Engine::Schema<SettingsManager>& schema) {
  using Self = SettingsManager;
  schema.Field("PopUpSettingLanguage", &Self::PopUpSettingLanguage);
  schema.Field("mSource", &Self::mSource);
  schema.Field("imgLanguage", &Self::imgLanguage);
  schema.Field("indexSensivity", &Self::indexSensivity);
  schema.Field("slideSensivity", &Self::slideSensivity).Required();
  schema.Field("imgButtonMusic", &Self::imgButtonMusic).Required();
  schema.Field("sprMusicOn", &Self::sprMusicOn).Required();
  schema.Field("sprMusicOff", &Self::sprMusicOff).Required();
  schema.Field("imgButtonSound", &Self::imgButtonSound).Required();
  schema.Field("sprSoundOn", &Self::sprSoundOn).Required();
  schema.Field("sprSoundOff", &Self::sprSoundOff).Required();
  schema.Field("lineSwitchCtrl", &Self::lineSwitchCtrl).Required();
  schema.Field("imgCtrlDirective", &Self::imgCtrlDirective).Required();
  schema.Field("imgCtrlRelative", &Self::imgCtrlRelative).Required();
  schema.Field("imgLayoutLeft", &Self::imgLayoutLeft).Required();
  schema.Field("imgLayoutRight", &Self::imgLayoutRight).Required();
  schema.Field("btnPrivacyOptions", &Self::btnPrivacyOptions);
  schema.Operation("SwitchMusic", &Self::SwitchMusic);
  schema.Operation("SwitchSound", &Self::SwitchSound);
  schema.Operation("SwitchControl", &Self::SwitchControl);
  schema.Operation("SwitchLayout", &Self::SwitchLayout);
  schema.Operation("SwitchLanguage", &Self::SwitchLanguage);
  schema.Operation("DropHandleSensivity", &Self::DropHandleSensivity);
  schema.Operation("OnClickBtnPrivacy", &Self::OnClickBtnPrivacy);
  schema.Operation("SoundClose", &Self::SoundClose);
  schema.Operation("OpenPanelSettings", &Self::OpenPanelSettings);
}

// Splits the value into its floor and a rest that is never negative, so the same three cases also
// serve values below zero: -1.2 has floor -2 and rest 0.8, and gives -1.
int SettingsManager::NearestSensivity(float value) {
  const float whole = std::floor(value);
  const float rest = value - whole;
  const int below = static_cast<int>(whole);
  if (rest < 0.5f) return below;
  if (rest > 0.5f) return below + 1;
  // The remainder of an odd negative number is -1, so evenness is tested against 0. For -2.5 the
  // floor -3 is odd, and the result is -2.
  return below % 2 == 0 ? below : below + 1;
}

void SettingsManager::OnEnable() {
  // Only an empty list is filled, in the engine's own order. The marks in `imgLanguage` are
  // matched to it by index, so both lists must keep the same order.
  if (mSource.empty()) mSource.assign(Engine::Localization::kLanguages.begin(), Engine::Localization::kLanguages.end());
  ShowLanguage();
  if (PopUpSettingLanguage) PopUpSettingLanguage->SetActive(false);
  if (btnPrivacyOptions) btnPrivacyOptions->SetActive(OrvaneUMP::RequirePrivacyOptionsForm());
}

// A current language that `mSource` lacks gives -1, which is the index of no mark.
void SettingsManager::ShowLanguage() {
  const auto found = std::ranges::find(mSource, Engine::Localization::CurrentLanguage());
  Helper::ShowOnly(imgLanguage, found == mSource.end() ? -1 : static_cast<int>(found - mSource.begin()));
}

void SettingsManager::OnStart() { Refresh(); }
// Enabling renews only the language marks, the language popup and the privacy button, so a later
// opening needs this call to pick up other settings changed meanwhile.
void SettingsManager::OpenPanelSettings() { Refresh(); }

void SettingsManager::Refresh() {
  indexSensivity = SettingHandler::Instance()->GetSensivity();
  // Set without a notification, so that loading the stored value does not pass for a move of the
  // handle.
  slideSensivity->SetValueWithoutNotify(static_cast<float>(indexSensivity));
  ShowMusic();
  ShowSound();
  ShowControl();
  ShowLayout();
}

void SettingsManager::ShowMusic() {
  imgButtonMusic->SetSprite(SettingHandler::Instance()->GetMusicState() ? sprMusicOn : sprMusicOff);
}

void SettingsManager::ShowSound() {
  imgButtonSound->SetSprite(SettingHandler::Instance()->GetSoundState() ? sprSoundOn : sprSoundOff);
}

void SettingsManager::ShowControl() {
  const bool relative = SettingHandler::Instance()->GetControlType() == ControlType::Relative;
  // Relative control turns the lever to -95 degrees, direct control back to 0. The tween runs in
  // real time so that it also moves in the pause panel while game time stands still.
  Engine::Tweens::LocalRotate(lineSwitchCtrl, relative ? kLeverRelative : 0, kLeverSeconds).InRealTime();
  imgCtrlDirective->SetActive(!relative);
  imgCtrlRelative->SetActive(relative);
}

void SettingsManager::ShowLayout() {
  const bool right = SettingHandler::Instance()->GetSkillPosition() == SkillPosition::Right;
  imgLayoutRight->SetActive(right);
  imgLayoutLeft->SetActive(!right);
}

void SettingsManager::SwitchMusic() {
  SettingHandler::Instance()->ChangeMusicSetting();
  SoundBase::Play(&SoundBase::Click);
  ShowMusic();
}

void SettingsManager::SwitchSound() {
  // The setting is flipped before the click is played, so the click already falls under the new
  // state.
  SettingHandler::Instance()->ChangeSoundSetting();
  SoundBase::Play(&SoundBase::Click);
  ShowSound();
}

void SettingsManager::SwitchControl(int k) {
  // 0 chooses direct control, and any other number relative.
  const ControlType wanted = k == 0 ? ControlType::Direct : ControlType::Relative;
  const auto settings = SettingHandler::Instance();
  // A tap on the type already in force stores nothing and starts no lever tween; only the sound is
  // played.
  if (wanted != settings->GetControlType()) {
    settings->ChangeControlType(wanted);
    ShowControl();
  }
  SoundBase::Play(&SoundBase::ButtonSetting);
}

void SettingsManager::SwitchLayout() {
  const auto settings = SettingHandler::Instance();
  settings->ChangeSkillPosition(settings->GetSkillPosition() == SkillPosition::Left ? SkillPosition::Right
                                                                                    : SkillPosition::Left);
  ShowLayout();
}

void SettingsManager::SwitchLanguage(int k) {
  // Every label retranslates itself as the language changes, and the start-up remembers the choice.
  if (k >= 0 && k < std::ssize(mSource)) Engine::Localization::SetLanguage(mSource[k]);
  // Runs even when k was out of range and nothing was switched, so the marks follow the language
  // really in force.
  ShowLanguage();
  SoundBase::Play(&SoundBase::Click);
}

void SettingsManager::DropHandleSensivity() {
  // The handle may be let go between two steps. Dropped at 3.7, it gives index 4, which is stored
  // at once, while the handle glides on from 3.7 to 4 for 0.12 seconds.
  indexSensivity = NearestSensivity(slideSensivity->GetValue());
  SettingHandler::Instance()->ChangeSensivity(indexSensivity);
  Engine::Tweens::Slide(slideSensivity, static_cast<float>(indexSensivity), kSliderGlide).InRealTime();
}

void SettingsManager::OnClickBtnPrivacy() { OrvaneUMP::ShowPrivacyOptionsForm(); }

// Plays the click and no more; it does not hide the panel.
void SettingsManager::SoundClose() { SoundBase::Play(&SoundBase::Click); }

}  // namespace NewUI_1
