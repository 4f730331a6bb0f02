#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {
class Button;
class ColorEffect;
class Image;
class Popup;
class Text;
}  // namespace Engine

/// The popup of a campaign level: its difficulties, missions and first-clear reward, and the button that starts it.
class UISelectLevel : public Engine::Component {
 public:
  static void Describe(Engine::Schema<UISelectLevel>& schema);

  void OnClickButtonMap();
  void OnClickButtonUpgrade();
  void OnClickButtonPlay();
  void OnClickChangeDifficulty(int changeToDifficulty);

  bool CheckDifficultyUnlock(int difficulty) const;
  /// 0 is clearing the level, 1 the health goal and 2 the kill goal.
  bool CheckChallengeComplete(int challengeIndex) const;
  bool CheckDifficultyComplete() const;
  int GetHighestDifficulty() const;
  bool CheckActivePlayButton() const;

  void FetchDataFromSheet();
  void UpdateUIDifficultyButton();
  void UpdateUISelectDifficulty();
  void UpdateUIChallengeComplete();
  void UpdateUIReward();
  void UpdateUIPlayButton();
  void OnDogTagChange(int /*amount*/) { UpdateUIPlayButton(); }

  Engine::Ref<Engine::Text> txtLevel;
  std::vector<Engine::Ref<Engine::Image>> imagesDifficultySelect, imagesDifficultyLock, imagesChallengeDone;
  Engine::Ref<Engine::Image> rewardStarTick, rewardGemTick, rewardModuleTick;
  Engine::Ref<Engine::Text> rewardStarValues, rewardGemValues, rewardModuleValues;
  Engine::Ref<Engine::Popup> uiUpgradePopup;
  /// Steps aside while the hangar is open over this popup: the hangar leaves the counters along the top free, to show
  /// and take taps as they do over the home page, and the dimmer would lie over them.
  Engine::Ref<Engine::Object> dimmer;
  Engine::Ref<Engine::Button> buttonPlay;
  // The first-clear reward of the difficulty shown.
  int starToAdd = 0;
  int gemToAdd = 0;
  int moduleToAdd = 0;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowOpenLevel();
  void HangarShown(bool shown);
  /// Makes it the difficulty shown and the one to be played.
  void ShowDifficulty(int difficulty);
  int Code(int difficulty) const;

  Engine::Ref<Engine::ColorEffect> _playEffect;
  int _currentLevel = 0;
  int _currentModeChosen = 0;
};
