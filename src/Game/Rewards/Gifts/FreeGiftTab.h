#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Engine/Time/TimeSpan.h"
#include "Game/Rewards/Boxes/BoxType.h"

namespace Engine {
class Text;
class Button;
class Image;
class Skeleton;
class ParticleSystem;
class Popup;
class RectTransform;
}  // namespace Engine

/// The supplies page's free gifts, paid for by rewarded ads under daily quotas: gems and gold at once, and the two
/// lucky boxes, which open for free after enough ads. The quotas come back on a new day and at midnight.
class FreeGiftTab : public Engine::Component {
 public:
  static inline Engine::Event<BoxType> OnUpdateBoxUI;

  static void Describe(Engine::Schema<FreeGiftTab>& schema);

  void OnClickWatchAdsGemGold();
  void OnClickWatchAdsNormalBox();
  void OnClickWatchAdsEpicBox();
  void OnCompletedRewardedAdsGemGold();
  void OnCompletedRewardedAdsNormalBox();
  void OnCompletedRewardedAdsEpicBox();
  void ActiveNormalBox();
  void ActiveEpicBox();
  void ResetAnimation();
  void PoolAnimStar(int amount);
  void PoolAnimGem(int amount);
  void ResetWatchAds();
  void UpdateUI();
  void OnUpdateBox(BoxType boxType);

  bool CheckIfNormalBoxCanClaim() const;
  bool CheckIfEpicBoxCanClaim() const;
  /// The row whose cumulative ratio first reaches a roll of 0 to 100; the last row when none does.
  static int PickRow(int roll, const std::vector<int>& ratios);

  Engine::Ref<Engine::Text> upToGold, upToGem;
  int maxGold = 0, maxGem = 0;
  Engine::Ref<Engine::Button> buttonWatchAdsGemGold, buttonWatchAdsNormalBox, buttonWatchAdsEpicBox;
  Engine::Ref<Engine::Text> textNormalBoxAds, textEpicBoxAds;
  Engine::Ref<Engine::Text> textButtonGemGoldAds, textButtonNormalBoxAds, textButtonEpicBoxAds;
  int _viewGemGoldLeft = 0, _viewNormalBoxLeft = 0, _viewEpicBoxLeft = 0;
  int _exchangeAdsForNormalBox = 0, _exchangeAdsForEpicBox = 0;
  Engine::Ref<Engine::Object> buttonClaimNormalBox, buttonClaimEpicBox;
  Engine::TimeSpan _timeLeft;
  int _secondLeftInDay = 86400;
  std::string FormatUpdateTextTimerHMS = "{0:D2}:{1:D2}:{2:D2}";
  Engine::Ref<Engine::Skeleton> skeBoxNormal, skeEpicNormal;
  Engine::Ref<Engine::ParticleSystem> effectLuckyNornal, effectLuckyEpic;
  Engine::Ref<Engine::Object> lockNavigationObj;
  Engine::Ref<Engine::Popup> panelRewardLuckyBox, panelRewardGemGold;
  Engine::Ref<Engine::Text> textGemReward, textGoldReward;
  Engine::Ref<Engine::Image> progressNormal, progressEpic;
  Engine::Ref<Engine::Object> panelNormalBox, panelEpicBox;
  Engine::Ref<Engine::Object> warningVideo;
  int _totalHour = 0, _minute = 0, _second = 0;
  std::string _timeLeftStr;
  /// Fly-ins: 0 gold, 1 gems.
  std::vector<Engine::Template> typeSpawnUIObj;
  Engine::Ref<Engine::Object> parrentStarSpawnUI, parrentGemSpawnUI;
  Engine::Ref<Engine::RectTransform> rectCloneGemSpawnUI, rectCloneStarSpawnUI;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;

 private:
  struct Offer;

  void OnUpdate() override;
  void WatchAd(const std::string& placement, void (FreeGiftTab::*paid)());
  void ShowLeft(const Engine::Ref<Engine::Button>& button, const Engine::Ref<Engine::Text>& text, int left) const;
  void OpenFreeBox(BoxType box);
  static void HoldSeenAds(bool epic);
  void PlayIdle() const;
  void SpawnFlyIn(int kind, const Engine::Ref<Engine::Object>& parent,
                  const Engine::Ref<Engine::RectTransform>& from) const;
  static void SpendAd(int& left, const Engine::Ref<Engine::Button>& button);
};
