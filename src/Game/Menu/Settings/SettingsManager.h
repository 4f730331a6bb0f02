#pragma once

#include <string>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Image;
class Slider;
}  // namespace Engine

namespace NewUI_1 {

/// The settings panel, in the menu and in the pause panel: music, sound, the control type, the sensitivity and the
/// side of the skill button, the language (marked, and chosen by a tap) and the privacy options where consent asks for
/// them.
class SettingsManager : public Engine::Component {
 public:
  static constexpr float kLeverRelative = -95;  // degrees
  static constexpr float kLeverSeconds = 0.04f;
  static constexpr float kSliderGlide = 0.12f;

  static void Describe(Engine::Schema<SettingsManager>& schema);

  /// Halfway goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
  static int NearestSensivity(float value);

  void SwitchMusic();
  void SwitchSound();
  void SwitchControl(int k);
  void SwitchLayout();
  /// Switches the whole game to the k-th language of `mSource` at once; the choice outlasts the run.
  void SwitchLanguage(int k);
  void DropHandleSensivity();
  void OnClickBtnPrivacy();
  void SoundClose();
  void OpenPanelSettings();

  Engine::Ref<Engine::Object> PopUpSettingLanguage;
  /// The languages that the marks stand for, in their order.
  std::vector<std::string> mSource;
  std::vector<Engine::Ref<Engine::Object>> imgLanguage;
  int indexSensivity = 0;
  Engine::Ref<Engine::Slider> slideSensivity;
  Engine::Ref<Engine::Image> imgButtonMusic;
  Engine::Sprite sprMusicOn, sprMusicOff;
  Engine::Ref<Engine::Image> imgButtonSound;
  Engine::Sprite sprSoundOn, sprSoundOff;
  Engine::Ref<Engine::Object> lineSwitchCtrl;
  Engine::Ref<Engine::Object> imgCtrlDirective, imgCtrlRelative;
  Engine::Ref<Engine::Object> imgLayoutLeft, imgLayoutRight;
  Engine::Ref<Engine::Object> btnPrivacyOptions;

 protected:
  void OnEnable() override;
  void OnStart() override;

 private:
  void Refresh();
  void ShowLanguage();
  void ShowMusic();
  void ShowSound();
  void ShowControl();
  void ShowLayout();
};

}  // namespace NewUI_1
