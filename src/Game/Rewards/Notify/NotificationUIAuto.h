#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Foundation/Data/DailyQuestHandler.h"

class FreeGiftTab;
class MenuAdvancedUpgrade;

/// The menu's red dots for what can be collected: spins, boxes, free gifts, quests and achievements, advanced weapons
/// and the day's slots of the assault and intercept modes. Other screens reach it through `instance`, which is empty
/// outside the menu.
class NotificationUIAuto : public Engine::Component {
 public:
  static constexpr int kAllSlotsPlayed = 1111;

  static inline Engine::Ref<NotificationUIAuto> instance;

  static void Describe(Engine::Schema<NotificationUIAuto>& schema);

  void TrackingNotify();
  void SetActiveNotifyUISupply();
  void HandleCheckSpin();
  void HandleNormalBox();
  void HandleEpicBox();
  void OnDailyQuestComplete();
  void OnAchievementComplete();
  void OnDailyQuestClaim(Vuzad::Data::DailyQuestType kind, int starReward, int gemReward);
  void OnAchievementClaim();
  void CheckQuestAndAchievement() { OnAchievementClaim(); }
  bool CheckAdvancedUpgrade() const;
  void ShowAdvancedUpgradeUINotifyUI();
  /// The lucky wheel's free spin is due. The wheel's panel may never have been opened, so this does not wait for it.
  void ShowFreeSpinDue();

  Engine::Ref<Engine::Object> objNotifyUISupply;
  Engine::Ref<Engine::Object> objNotifyUISupply_FreeGiftTab;
  Engine::Ref<Engine::Object> objNotifyUISupply_SuppliesTab;
  Engine::Ref<Engine::Object> objNotifyNormalBoxButton;
  Engine::Ref<Engine::Object> objNotifyEpicBoxButton;
  Engine::Ref<Engine::Object> objNotifySpinTicket;
  Engine::Ref<Engine::Object> objNotifyQuest;
  Engine::Ref<Engine::Object> objNotifyTabQuest;
  Engine::Ref<Engine::Object> objNotifyTabAchievement;
  Engine::Ref<MenuAdvancedUpgrade> menuAdvancedUpgrade;
  Engine::Ref<FreeGiftTab> freeGiftTab;
  Engine::Ref<Engine::Object> objNotifyAdvanced;
  Engine::Ref<Engine::Object> objNotifyAssaultButton;
  Engine::Ref<Engine::Object> objNotifyInterceptButton;
  bool chestSpin = false;
  bool chestNormalBox = false;
  bool chestEpicBox = false;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  static void Show(const Engine::Ref<Engine::Object>& dot, bool shown);
  bool CanClaimAnything() const;
};
