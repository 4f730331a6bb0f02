/*
 * Runs the event popup on top of EventInit, which holds the item total, and the milestones reached
 * through the progress segments. Opening it shows the total, works out the time left and listens
 * for the player's rank; closing it stops the listening and gives the map camera back. The mode
 * buttons close the popup, press the play button and, for two of the modes, make a second call
 * after a short delay. Other methods connect the milestones to the event's item-change signal, ask
 * whether a reward is waiting, and reset the progress.
 */
#include "Game/Rewards/Event/EventItemUI.h"

#include <algorithm>

#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Time/Task.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/MapCamera.h"
#include "Engine/UI/Text.h"
#include "Game/Ext/Messages/RankMessages.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Helper.h"
#include "Game/Foundation/Logger.h"
#include "Game/Foundation/Saves/AntiCheat.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Foundation/Saves/ExtendConstKey.h"
#include "Game/Foundation/Tables/RewardSheets.h"
#include "Game/Menu/Navigation/ButtonPlay.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Game/NetSdk/Account/AccountManager.h"
#include "Game/Rewards/Event/EventInit.h"
#include "Game/Rewards/Event/EventItemProgress.h"
#include "Game/Rewards/Event/RewardEventItem.h"
#include "Game/Rewards/Timers/UITimeManager.h"
#include "Platform/Device/Device.h"
#include "Platform/Storage/SaveStore.h"

using Network = BrimwellTarnel::Network::SCGetRank;

namespace {

// The number of rows read from EventModeConfigSheet, and the length upToNumberList must have.
constexpr int kModes = 3;

}  // namespace

REGISTER_COMPONENT(EventItemUI);

void EventItemUI::Describe(Engine::Schema<EventItemUI>& schema) {
  schema.Field("upToNumberList", &EventItemUI::upToNumberList);
  schema.Field("numberItemCollectedText", &EventItemUI::numberItemCollectedText).Required();
  schema.Field("listProgress", &EventItemUI::listProgress);
  schema.Field("btnPlay", &EventItemUI::btnPlay);
  schema.Field("show", &EventItemUI::show);
  schema.Field("rankButtonText", &EventItemUI::rankButtonText);
  schema.Field("rankUp", &EventItemUI::rankUp);
  schema.Field("rankDown", &EventItemUI::rankDown);
  schema.Field("EventRankingUI", &EventItemUI::EventRankingUI).Required();
  schema.Field("uiRegister", &EventItemUI::uiRegister).Required();
  schema.Operation("AddAllListener", &EventItemUI::AddAllListener);
  schema.Operation("ClearAllListener", &EventItemUI::ClearAllListener);
  schema.Operation("ResetAllData", &EventItemUI::ResetAllData);
  schema.Operation("ShowEventRankingUI", &EventItemUI::ShowEventRankingUI);
  schema.Operation("Close", &EventItemUI::Close);
  schema.Operation("GoCampain", &EventItemUI::GoCampain);
  schema.Operation("GoInfinity", &EventItemUI::GoInfinity);
  schema.Operation("GoIntercept", &EventItemUI::GoIntercept);
  schema.Operation("PlaySoundClick", &EventItemUI::PlaySoundClick);
  schema.Operation("IncreaseItemCount", &EventItemUI::IncreaseItemCount);
  schema.Operation("ResetItemCount", &EventItemUI::ResetItemCount);
}

void EventItemUI::OnWake() {
  _timeManager = Owner().GetInChildren<UITimeManager>(Engine::Search::IncludeInactive);
  _mapCam = Engine::Scenes::Find<Engine::MapCamera>(Engine::Search::IncludeInactive);
  // An event that has already timed out starts with its countdown's maximum at zero.
  if (EventInit::Instance()->TimedOutEvent && _timeManager) _timeManager->ZeroMaxTime();
}

void EventItemUI::OnStart() {
  // With a list of another length no cap is written, which keeps the loop below from indexing past
  // its end.
  if (upToNumberList.size() != kModes) {
    Vorn::Logger::LogWarning("UpTo size is not the same size as data");
    return;
  }
  for (int mode = 0; mode < kModes; ++mode) upToNumberList[mode]->SetNumber(EventModeConfigSheet::Get(mode).maxLevel);
}

void EventItemUI::OnEnable() {
  Network::OnRanking.Subscribe(this, &EventItemUI::UpdateButtonRanking);
  // Without a network no fresh rank can be expected, so the label shows the rank stored last, or
  // is hidden if none was ever stored. The arrows are hidden too, since there is nothing new to
  // compare.
  if (!Platform::Device::IsNetworkReachable() && rankButtonText) {
    const bool known = Platform::SaveStore::Exists(ExtendConstKey::KEY_PREVIOUS_EVENT_RANK);
    rankButtonText->Owner().SetActive(known);
    if (known)
      rankButtonText->SetText(
          Helper::GetRankMinified(AntiCheat::GetInt(ExtendConstKey::KEY_PREVIOUS_EVENT_RANK, kNoRank)));
    if (rankUp) rankUp->SetActive(false);
    if (rankDown) rankDown->SetActive(false);
  } else if (rankButtonText) {
    // With a network the label keeps its present text until OnRanking calls UpdateButtonRanking.
    rankButtonText->Owner().SetActive(true);
  }
  const auto event = EventInit::Instance();
  numberItemCollectedText->SetNumber(event->CurrentEventItem());
  // The map camera is off while the popup is open; OnDisable turns it on again.
  if (_mapCam) _mapCam->SetEnabled(false);
  if (_timeManager) {
    // Worked out from the stored expiry at each opening, not from the service's start-up, so that a menu left open
    // for hours does not show the time left of long ago. Never saved. An end that has passed leaves no time at all,
    // rather than the length that an earlier opening set.
    const int left = Helper::CalculateTimeUntilTheDate(ClientDataCache::Special_Event_Expired_Time());
    _timeManager->SetMaxTimeRaw(std::max(left, 0));
    _timeManager->InitTimeExtend();
  }
}

void EventItemUI::OnDisable() {
  Network::OnRanking.Unsubscribe(this);
  if (_mapCam) _mapCam->SetEnabled(true);
}

// Compares the new rank with the stored one, where a smaller number is the better rank. Going from
// 120 to 80 shows rankUp, 80 to 120 shows rankDown, and an equal rank shows neither. With nothing
// stored, kNoRank stands in, so a first rank of 5000 counts as a rise.
void EventItemUI::UpdateButtonRanking(int rank) {
  if (rankUp) rankUp->SetActive(false);
  if (rankDown) rankDown->SetActive(false);
  const int previous = AntiCheat::GetInt(ExtendConstKey::KEY_PREVIOUS_EVENT_RANK, kNoRank);
  if (rank != previous) {
    // The old rank is already held in a local, so storing the new one first does not disturb the
    // choice of arrow.
    AntiCheat::SetInt(ExtendConstKey::KEY_PREVIOUS_EVENT_RANK, rank);
    const auto arrow = rank < previous ? rankUp : rankDown;
    if (arrow) arrow->SetActive(true);
  }
  if (rankButtonText) rankButtonText->SetText(Helper::GetRankMinified(rank));
}

// Each milestone is the key of its own subscription, which is how ClearAllListener finds it again.
// The lambda holds its own copy of the reference, because the loop variable is gone when the event
// is raised.
void EventItemUI::AddAllListener() {
  for (const auto& segment : listProgress) {
    for (const auto& milestone : segment->itemOnMe)
      EventInit::OnCurrentItemChange.Subscribe(milestone, [milestone] { milestone->TrackingReward(); });
  }
}

void EventItemUI::ClearAllListener() {
  for (const auto& segment : listProgress) {
    for (const auto& milestone : segment->itemOnMe) EventInit::OnCurrentItemChange.Unsubscribe(milestone);
  }
}

// Stops at the first milestone that can be claimed. Unlike TrackingReward, this raises no
// notification.
bool EventItemUI::Tracking() {
  for (const auto& segment : listProgress) {
    for (const auto& milestone : segment->itemOnMe) {
      if (milestone->TrackingRewardReturn()) return true;
    }
  }
  return false;
}

// Clears the event's data if EventInit is ready, but forgets the claims and the timer in either
// case.
void EventItemUI::ResetAllData() {
  if (EventInit::IsInitialized) EventInit::Instance()->ResetData();
  for (const auto& segment : listProgress) {
    for (const auto& milestone : segment->itemOnMe) milestone->ResetClaim();
  }
  if (_timeManager) _timeManager->ClearTime();
}

void EventItemUI::ShowEventRankingUI() {
  PlaySoundClick();
  // A player without an account name is sent to the register popup instead of the ranking.
  if (AccountManager::Instance().Name().empty()) {
    Vorn::Logger::Log("name null in event ranking");
    if (uiRegister) KivManager::Instance()->OpenPopup(uiRegister);
  } else if (EventRankingUI) {
    KivManager::Instance()->OpenPopup(EventRankingUI);
  }
}

void EventItemUI::Close() {
  PlaySoundClick();
  KivManager::Instance()->Back();
}

// The step shared by the three mode buttons: this popup is backed out of before the play button's
// handler runs. GoCampain needs nothing more.
void EventItemUI::LeaveForMode() {
  PlaySoundClick();
  KivManager::Instance()->Back();
  if (btnPlay) btnPlay->OnClickPlay();
}

void EventItemUI::GoCampain() { LeaveForMode(); }

void EventItemUI::GoInfinity() {
  LeaveForMode();
  // The endless mode is asked for 0.1 seconds after the play button's handler, and `show` is
  // tested at that later moment, not at the click.
  Engine::DelayedCall(this, kModeDelay, [this] {
    if (show) show->PlayEndLess();
  });
}

void EventItemUI::GoIntercept() {
  LeaveForMode();
  Engine::DelayedCall(this, kModeDelay, [this] {
    if (show) show->FightBoss();
  });
}

void EventItemUI::PlaySoundClick() { SoundBase::Play(&SoundBase::Click); }

// Goes through SetCurrentEventItem rather than touching the total directly. A negative amount
// lowers the total, and a call before EventInit is ready is dropped.
void EventItemUI::IncreaseItemCount(int amount) {
  if (!EventInit::IsInitialized) return;
  const auto event = EventInit::Instance();
  event->SetCurrentEventItem(event->CurrentEventItem() + amount);
}

// Resets EventInit alone; the claims and the countdown stay, unlike in ResetAllData.
void EventItemUI::ResetItemCount() {
  if (EventInit::IsInitialized) EventInit::Instance()->ResetData();
}
