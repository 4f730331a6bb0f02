/*
 * Turns ticket counts, claim checks and upgrade checks into dots that are shown or hidden. OnStart
 * subscribes to the game data's events and then draws the dots once; afterwards each event
 * recomputes the dots it affects. The three ticket handlers also keep their result in chestSpin,
 * chestNormalBox and chestEpicBox, and SetActiveNotifyUISupply combines those flags with the free
 * gift tab's checks. Because it reads the flags and not the counts, a handler has to run before
 * the supply dots can follow a ticket change.
 */
#include "Game/Rewards/Notify/NotificationUIAuto.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Data/AchievementHandler.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Hangar/Advanced/AdvancedUpgradeUITab.h"
#include "Game/Menu/Hangar/Advanced/MenuAdvancedUpgrade.h"
#include "Game/Rewards/Gifts/FreeGiftTab.h"
#include "Game/Rewards/Wheel/TimerLuckyWheelFree.h"

using Vuzad::Data::AchievementHandler;
using Vuzad::Data::DailyQuestHandler;
using Vuzad::Data::GameUnit;

REGISTER_COMPONENT(NotificationUIAuto);

void NotificationUIAuto::Describe(Engine::Schema<NotificationUIAuto>& schema) {
  schema.Field("objNotifyUISupply", &NotificationUIAuto::objNotifyUISupply);
  schema.Field("objNotifyUISupply_FreeGiftTab", &NotificationUIAuto::objNotifyUISupply_FreeGiftTab);
  schema.Field("objNotifyUISupply_SuppliesTab", &NotificationUIAuto::objNotifyUISupply_SuppliesTab);
  schema.Field("objNotifyNormalBoxButton", &NotificationUIAuto::objNotifyNormalBoxButton);
  schema.Field("objNotifyEpicBoxButton", &NotificationUIAuto::objNotifyEpicBoxButton);
  schema.Field("objNotifySpinTicket", &NotificationUIAuto::objNotifySpinTicket);
  schema.Field("objNotifyQuest", &NotificationUIAuto::objNotifyQuest);
  schema.Field("objNotifyTabQuest", &NotificationUIAuto::objNotifyTabQuest);
  schema.Field("objNotifyTabAchievement", &NotificationUIAuto::objNotifyTabAchievement);
  schema.Field("freeGiftTab", &NotificationUIAuto::freeGiftTab);
  schema.Field("menuAdvancedUpgrade", &NotificationUIAuto::menuAdvancedUpgrade);
  schema.Field("objNotifyAdvanced", &NotificationUIAuto::objNotifyAdvanced);
  schema.Field("objNotifyAssaultButton", &NotificationUIAuto::objNotifyAssaultButton);
  schema.Field("objNotifyInterceptButton", &NotificationUIAuto::objNotifyInterceptButton);
  schema.Operation("TrackingNotify", &NotificationUIAuto::TrackingNotify);
  schema.Operation("SetActiveNotifyUISupply", &NotificationUIAuto::SetActiveNotifyUISupply);
  schema.Operation("CheckQuestAndAchievement", &NotificationUIAuto::CheckQuestAndAchievement);
  schema.Operation("ShowAdvancedUpgradeUINotifyUI", &NotificationUIAuto::ShowAdvancedUpgradeUINotifyUI);
}

void NotificationUIAuto::OnWake() {
  // The first component to wake keeps the slot; a later one leaves it alone.
  if (!instance) instance = this;
}

void NotificationUIAuto::OnStart() {
  GameUnit::ModuleUpdateSuccess.Subscribe(this, &NotificationUIAuto::ShowAdvancedUpgradeUINotifyUI);
  GameUnit::NormalBoxTicketUpdateSuccess.Subscribe(this, &NotificationUIAuto::HandleNormalBox);
  GameUnit::EpicBoxTicketUpdateSuccess.Subscribe(this, &NotificationUIAuto::HandleEpicBox);
  GameUnit::SpinTicketUpdateSuccess.Subscribe(this, &NotificationUIAuto::HandleCheckSpin);
  AchievementHandler::AchievementComplete.Subscribe(this, &NotificationUIAuto::OnAchievementComplete);
  DailyQuestHandler::DailyquestCompleted.Subscribe(this, &NotificationUIAuto::OnDailyQuestComplete);
  AchievementHandler::AchievementClaim.Subscribe(this, &NotificationUIAuto::OnAchievementClaim);
  DailyQuestHandler::DailyQuestClaimed.Subscribe(this, &NotificationUIAuto::OnDailyQuestClaim);
  TimerLuckyWheelFree::onCanClaim.Subscribe(this, &NotificationUIAuto::ShowFreeSpinDue);

  // A play in these modes comes back through a scene load, so their dots need no later refresh.
  Show(objNotifyAssaultButton, ClientDataCache::AssaultACChosen() != kAllSlotsPlayed);
  // Any value other than kAllSlotsPlayed lights the dot, so 1110 shows it and 1111 hides it.
  Show(objNotifyInterceptButton, ClientDataCache::BossACChosen() != kAllSlotsPlayed);
  // This has to come before the free spin check below: it sets objNotifyUISupply from boxes and
  // gifts alone, and would switch off a dot that ShowFreeSpinDue had just lit.
  TrackingNotify();
  // Held back for a new player, the dots may start after the spin fell due.
  if (const auto wheel = TimerLuckyWheelFree::Instance(); wheel && wheel->GetClaim()) ShowFreeSpinDue();
}

void NotificationUIAuto::OnDestroy() {
  // Only the component that holds the slot empties it, so destroying a second one does not cut
  // other screens off from the first.
  if (instance.Get() == this) instance = {};
  // The subscriptions end with the component.
}

// A dot that is not set is skipped, so callers need no check of their own. SetActive is called
// only on a real change, which makes repeated refreshes cheap.
void NotificationUIAuto::Show(const Engine::Ref<Engine::Object>& dot, bool shown) {
  if (dot && dot->IsActive() != shown) dot->SetActive(shown);
}

// The spin and normal box handlers redraw the supply dots while later flags may still be old. Once
// HandleEpicBox has stored its flag all three are current, so the final supply state is right.
void NotificationUIAuto::TrackingNotify() {
  HandleCheckSpin();
  HandleNormalBox();
  HandleEpicBox();
  OnAchievementClaim();
  SetActiveNotifyUISupply();
  ShowAdvancedUpgradeUINotifyUI();
}

// Spin tickets count as gifts, not boxes. With one normal box ticket, no spin ticket and no free
// box to claim, boxes is true and gifts false: the supplies tab's dot and the outer dot show, the
// free gift tab's dot hides. Without a freeGiftTab, gifts depends on chestSpin alone.
void NotificationUIAuto::SetActiveNotifyUISupply() {
  const bool boxes = chestNormalBox || chestEpicBox;
  const bool gifts =
      (freeGiftTab && (freeGiftTab->CheckIfNormalBoxCanClaim() || freeGiftTab->CheckIfEpicBoxCanClaim())) || chestSpin;
  Show(objNotifyUISupply_SuppliesTab, boxes);
  Show(objNotifyUISupply_FreeGiftTab, gifts);
  Show(objNotifyUISupply, boxes || gifts);
}

void NotificationUIAuto::HandleCheckSpin() {
  // The flag is stored before SetActiveNotifyUISupply reads it; the other order would draw the
  // supply dots from the previous count. The two box handlers follow the same order.
  chestSpin = GameUnit::Instance()->SpinTicketNumber() > 0;
  Show(objNotifySpinTicket, chestSpin);
  SetActiveNotifyUISupply();
}

void NotificationUIAuto::HandleNormalBox() {
  chestNormalBox = GameUnit::Instance()->NormalBoxTicketNumber() > 0;
  Show(objNotifyNormalBoxButton, chestNormalBox);
  SetActiveNotifyUISupply();
}

void NotificationUIAuto::HandleEpicBox() {
  chestEpicBox = GameUnit::Instance()->EpicBoxTicketNumber() > 0;
  Show(objNotifyEpicBoxButton, chestEpicBox);
  SetActiveNotifyUISupply();
}

// A completion is itself the reason for the dots, so they are lit without asking the handlers.
// Only the claim handlers can hide them again.
void NotificationUIAuto::OnDailyQuestComplete() {
  if (objNotifyQuest && !objNotifyQuest->IsActiveInHierarchy()) objNotifyQuest->SetActive(true);
  Show(objNotifyTabQuest, true);
}

void NotificationUIAuto::OnAchievementComplete() {
  if (objNotifyQuest && !objNotifyQuest->IsActiveInHierarchy()) objNotifyQuest->SetActive(true);
  Show(objNotifyTabAchievement, true);
}

// One dot stands for both lists, so claiming the last daily quest leaves it lit while an
// achievement is still waiting. The daily quests are not asked when an achievement can already be
// claimed.
bool NotificationUIAuto::CanClaimAnything() const {
  const bool can = AchievementHandler::Instance()->CheckCanClaim() || DailyQuestHandler::Instance()->CheckCanClaim();
  Engine::Log::Info(std::string("IS Can claim: achieve and daily quest: ") + (can ? "True" : "False"));
  return can;
}

// The event's values are not needed: both dots come from asking the handlers again, so several
// rewards waiting at once are handled without counting.
void NotificationUIAuto::OnDailyQuestClaim(Vuzad::Data::DailyQuestType /*kind*/, int /*starReward*/,
                                           int /*gemReward*/) {
  Show(objNotifyQuest, CanClaimAnything());
  Show(objNotifyTabQuest, DailyQuestHandler::Instance()->CheckCanClaim());
}

void NotificationUIAuto::OnAchievementClaim() {
  Show(objNotifyQuest, CanClaimAnything());
  Show(objNotifyTabAchievement, AchievementHandler::Instance()->CheckCanClaim());
}

// One blinking tab is enough, and the search stops there. Empty entries are skipped; with no menu
// or an empty list the result is false and the dot hides.
bool NotificationUIAuto::CheckAdvancedUpgrade() const {
  if (!menuAdvancedUpgrade) return false;
  return std::ranges::any_of(menuAdvancedUpgrade->listAdvancedTab,
                             [](const auto& tab) { return tab && tab->CheckConditionBlink(); });
}

// Lights only the outer dot and keeps no flag, so neither tab's dot changes.
void NotificationUIAuto::ShowFreeSpinDue() { Show(objNotifyUISupply, true); }

void NotificationUIAuto::ShowAdvancedUpgradeUINotifyUI() { Show(objNotifyAdvanced, CheckAdvancedUpgrade()); }
