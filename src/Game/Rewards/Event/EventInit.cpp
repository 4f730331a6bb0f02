/*
 * Runs a timed event in which plays drop collectable items. Init restores the adopted event, the
 * item total and the day's counts, then asks the server for the current event;
 * ResetIfNewSpecialEvent replaces the stored one when the name differs. During a play, DropItem
 * passes each drop through the mode's own allowance and, outside intercept, through a cap per time
 * window that DropWindows renews. SaveData writes the total and the day's counts, on pause among
 * other times. TimedOutEvent turns plays and drops off.
 */
#include "Game/Rewards/Event/EventInit.h"

#include <charconv>

#include "Engine/Motion/Pool.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Time/Clock.h"
#include "Game/Ext/EventInfo.h"
#include "Game/Ext/Messages/NoticeMessages.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Helper.h"
#include "Game/Foundation/Logger.h"
#include "Game/Foundation/Saves/AntiCheat.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Foundation/Saves/ExtendConstKey.h"
#include "Game/Foundation/Tables/RewardSheets.h"
#include "Game/Rewards/Timers/StoredTime.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Storage/SaveStore.h"

namespace Preferences = Platform::Preferences;
namespace SaveStore = Platform::SaveStore;
using Vuzad::Data::AirCraftKind;

namespace {

constexpr double kRequestDelay = 3;  // real seconds
constexpr double kFirstWindowDelay = 2;
constexpr int kHighestStoredTotal = 999999;
constexpr char kEmptyDayCounts[] = "0|0|0";
constexpr std::string_view kSpecialMark = "special";

EventMode ModeFromTable(int row) {
  const auto& config = EventModeConfigSheet::Get(row);
  // Filled by position, so this order has to match the members of EventMode.
  return {config.maxLevel, config.maxLevelNerf, config.maxDay, config.itemDrop};
}

std::string_view ModeName(EventInit::PlayMode mode) {
  // Indexed by the enum's value: the names must keep its order, and each value passed in needs an
  // entry.
  constexpr std::string_view names[] = {"CAMPAIGN", "INFINITY", "INTERSEPT", "NONE"};
  return names[static_cast<int>(mode)];
}

}  // namespace

REGISTER_COMPONENT(EventInit);

void EventInit::Describe(Engine::Schema<EventInit>& schema) {
  schema.Field("isSpecialEvent", &EventInit::isSpecialEvent);
  schema.Field("daysBeforeEventEndCheckpoint", &EventInit::daysBeforeEventEndCheckpoint);
  schema.Field("timeRoutine", &EventInit::timeRoutine);
  schema.Field("maxItemsEach", &EventInit::maxItemsEach);
  schema.Field("maxItemsEachNerf", &EventInit::maxItemsEachNerf);
  schema.Field("itemTemplate", &EventInit::itemTemplate);
  schema.Operation("ExitMode", &EventInit::ExitMode);
  schema.Operation("SaveData", &EventInit::SaveData);
  schema.Operation("ResetData", &EventInit::ResetData);
  schema.Operation("InitData", &EventInit::InitData);
}

// ---- Start-up

void EventInit::Init() {
  CurrentEventName = ClientDataCache::Special_Event_Name();
  CanOpenEvent = true;
  _maxItemRoutine = maxItemsEach;
  InitEventMode();
  // With no event ever adopted the expiry is the zero date, and the event counts as over.
  TimeToEvent = Helper::CalculateTimeUntilTheDate(ClientDataCache::Special_Event_Expired_Time());
  if (TimeToEvent < 1) TimedOutEvent = true;
  // Restored from storage without going through SetCurrentEventItem, so loading raises no change
  // notice.
  _currentNumberItem = AntiCheat::GetInt(_eventKeyItem, 0);
  FLAG_HAVE_NEW_AIRCRAFT = Preferences::GetInt(ExtendConstKey::KEY_CHECK_NEW_AIRCRAFT, 0) == 1;
  // Runs on its own: IsInitialized turns true at once, about three seconds before the request goes
  // out.
  Run(AskForEvent());
  IsInitialized = true;
}

Engine::Routine EventInit::AskForEvent() {
  co_await Engine::RealSeconds(kRequestDelay);
  Vorn::Logger::Log("Get Special Event");
  BrimwellTarnel::Network::CSGetSpecialEvent().Send();
}

void EventInit::InitEventMode() {
  modeCampaign = ModeFromTable(0);
  modeInfinity = ModeFromTable(1);
  modeIntercept = ModeFromTable(2);
  now = Engine::Clock::Now();
  // Only the day of the month is compared, so a launch on the same day of another month keeps the counts.
  const auto opened = Rewards::ReadStoredTime(Preferences::GetString(kOpenEventKey));
  // A missing or unreadable time also starts a new day.
  if (!opened || opened->Day() != now.Day()) {
    StartNewDay();
  } else {
    LoadDayCounts();
  }
  // Comes after both branches, so the check works on the counts just loaded or reset.
  for (EventMode* mode : {&modeCampaign, &modeInfinity, &modeIntercept}) mode->CheckReachOut();
}

void EventInit::StartNewDay() {
  // Written only when a day starts, so later launches that day compare with the same time.
  Preferences::SetString(kOpenEventKey, now.ToRoundTrip());
  for (EventMode* mode : {&modeCampaign, &modeInfinity, &modeIntercept}) mode->Reset();
  Preferences::SetString(ExtendConstKey::KEY_TIMES_PLAY_EVENT, kEmptyDayCounts);
}

void EventInit::LoadDayCounts() {
  const std::string counts = Preferences::GetString(ExtendConstKey::KEY_TIMES_PLAY_EVENT);
  if (counts.empty()) {
    for (EventMode* mode : {&modeCampaign, &modeInfinity, &modeIntercept}) mode->Reset();
    Preferences::SetString(ExtendConstKey::KEY_TIMES_PLAY_EVENT, kEmptyDayCounts);
    return;
  }
  std::string_view rest = counts;
  // Parts follow the order SaveData writes: "3|0|12" gives campaign 3, infinity 0 and intercept
  // 12. In "3|x" the second part fails to parse and the third is missing, so those two modes are
  // reset while campaign keeps 3.
  for (EventMode* mode : {&modeCampaign, &modeInfinity, &modeIntercept}) {
    const size_t bar = rest.find('|');
    const std::string_view part = rest.substr(0, bar);
    // Without the npos case, npos + 1 would wrap to 0 and the last part would be read again for
    // the remaining modes.
    rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // Comparing `end` rejects trailing text: "12a" parses as 12 but stops before the a.
    if (part.empty() || error != std::errc{} || end != part.data() + part.size()) {
      mode->Reset();
    } else {
      mode->numberOfItemGot = value;
    }
  }
}

// ---- Plays

EventMode& EventInit::ModeOf(PlayMode mode) {
  switch (mode) {
    case PlayMode::CAMPAIGN:
      return modeCampaign;
    case kAssault:
      return modeInfinity;
    default:
      // NONE would land here too, so DropItem filters it out before calling.
      return modeIntercept;
  }
}

void EventInit::PlayInMode(PlayMode mode) {
  if (TimedOutEvent || !AllowDropOut) return;
  Vorn::Logger::Log("Current MODE: " + std::string(ModeName(mode)));
  CurrentMode = mode;
  // All modes start afresh with each play, not just the chosen one.
  for (EventMode* each : {&modeCampaign, &modeInfinity, &modeIntercept}) each->ResetToBegin();
  // Intercept has no time windows, so it needs no routine.
  if (mode != PlayMode::CAMPAIGN && mode != kAssault) return;
  StopRoutines();  // a pending request to the server too
  // An earlier exit or an exhausted mode may have left this set, and DropWindows would then end at
  // its first check.
  _flagStopRoutine = false;
  Run(DropWindows());
}

void EventInit::ExitMode() {
  if (TimedOutEvent || !AllowDropOut) return;
  Vorn::Logger::Log("Exit event mode");
  _flagStopRoutine = true;
  _counterItemRoutine = 0;
  // Takes back the lower cap that DropItem may have set; PlayInMode does not restore it.
  _maxItemRoutine = maxItemsEach;
  StopRoutines();
  CurrentMode = PlayMode::NONE;
}

Engine::Routine EventInit::DropWindows() {
  co_await Engine::Seconds(kFirstWindowDelay);
  while (true) {
    // Drops nothing itself: zeroing the counter opens a new window of timeRoutine seconds. With a
    // cap of 3, at most 3 items spawn per window.
    _counterItemRoutine = 0;
    if (_flagStopRoutine || (CurrentMode != PlayMode::CAMPAIGN && CurrentMode != kAssault)) co_return;
    co_await Engine::Seconds(timeRoutine);
  }
}

void EventInit::DropItem(Engine::Vec2 position) {
  if (TimedOutEvent || !AllowDropOut || !itemTemplate) return;
  if (CurrentMode == PlayMode::NONE) return;
  if (CurrentMode == PlayMode::INTERSEPT) {
    // Limited by the mode's allowance alone; the window cap does not apply.
    if (modeIntercept.CanDrop) Spawn(position, modeIntercept.ItemDropOut(1));
    return;
  }
  EventMode& mode = ModeOf(CurrentMode);
  if (!mode.CanDrop) {
    // Nothing more can drop, so DropWindows is told to end at its next check.
    _flagStopRoutine = true;
    return;
  }
  const int allowed = mode.ItemDropOut(1);
  _counterItemRoutine += allowed;
  // Set before the comparison below, so the drop that reaches the limit is already judged by the
  // lower cap.
  if (mode.ReachedOut) _maxItemRoutine = maxItemsEachNerf;
  if (allowed == 0) return;
  // With a cap of 2 the first two drops spawn, and the third raises the counter to 3 and is handed
  // back. The counter stays above the cap until DropWindows zeroes it.
  if (_counterItemRoutine > _maxItemRoutine) {
    mode.RevertItemCount(allowed);  // the day keeps counting it
    return;
  }
  Spawn(position, allowed);
}

void EventInit::BossDropOutItem(Engine::Vec2 position) {
  if (TimedOutEvent || !itemTemplate || !modeIntercept.CanDrop) return;
  // Asks for the whole remaining allowance at once, and always from modeIntercept, whatever
  // CurrentMode is.
  Spawn(position, modeIntercept.ItemDropOut(modeIntercept.NumberItemCanDrop));
}

void EventInit::Spawn(Engine::Vec2 position, int count) const {
  if (count <= 0) return;
  const auto pool = Engine::Pool::Named(kItemPool);
  if (!pool) return;
  for (int i = 0; i < count; ++i) pool->Spawn(itemTemplate, position, 0);
}

// ---- The total

void EventInit::SetCurrentEventItem(int value) {
  // Checks the old total as well: once it stands at the limit, every change is refused, even one
  // to 0.
  if (value >= kCheatedTotal || _currentNumberItem >= kCheatedTotal) {
    Vorn::Logger::LogWarning("Maybe cheated");
    return;
  }
  const int old = std::exchange(_currentNumberItem, value);
  // Raised for growth only, and after the swap, so listeners read the new total. Spending items is
  // silent.
  if (value > old) OnCurrentItemChange.Raise();
}

void EventInit::OnApplicationPause(bool paused) {
  if (paused) SaveData();
}

void EventInit::SaveData() {
  if (!CanOpenEvent) return;
  // A higher total is not written, which leaves the last stored value in place.
  if (_currentNumberItem <= kHighestStoredTotal) AntiCheat::SetInt(_eventKeyItem, _currentNumberItem);
  _timesBuilderStr.str({});
  // LoadDayCounts reads the parts back in this order.
  _timesBuilderStr << modeCampaign.ItemToString() << '|' << modeInfinity.ItemToString() << '|'
                   << modeIntercept.ItemToString();
  Preferences::SetString(ExtendConstKey::KEY_TIMES_PLAY_EVENT, _timesBuilderStr.str());
}

void EventInit::ResetData() {
  SetCurrentEventItem(0);
  AntiCheat::SetInt(_eventKeyItem, 0);
}

// Clears the stored total only. The one in memory stays, and the next SaveData can write it back.
void EventInit::InitData() { AntiCheat::SetInt(_eventKeyItem, 0); }

// ---- A new event

void EventInit::ResetIfNewSpecialEvent(const EventInfo& info) {
  const std::string name = info.eventName.value_or("");
  if (name == ClientDataCache::Special_Event_Name()) return;  // new dates under the same name are ignored
  Vorn::Logger::Log("New event Received");
  // Leaves before anything is stored. With isSpecialEvent set, "special_summer" is adopted and
  // "summer" is not; the search is case-sensitive, so "Special" fails too.
  if (isSpecialEvent && name.find(kSpecialMark) == std::string::npos) return;

  // Storing the name makes the comparison above skip this event from now on, so the resets below
  // run once per event.
  ClientDataCache::SetSpecial_Event_Name(name);
  ClientDataCache::SetSpecial_Event_Created_Time(Helper::ConvertMilliSecondsToDateTime(info.createdDate));
  const Engine::DateTime expiry = Helper::ConvertMilliSecondsToDateTime(info.expiredDate);
  ClientDataCache::SetSpecial_Event_Expired_Time(expiry);

  _currentNumberItem = 0;  // no notice: the milestones of the new event start unclaimed anyway
  CurrentEventName = name;
  TimeToEvent = Helper::CalculateTimeUntilTheDate(expiry);
  if (TimeToEvent <= 0) TimedOutEvent = true;
  // The stored total has to go too, or the next Init would load the old event's items.
  AntiCheat::SetInt(_eventKeyItem, 0);
  for (const std::string_view key : {kEventTimeKey, kEventTimeMaxKey}) {
    if (SaveStore::Exists(key)) SaveStore::Delete(key);
  }

  // Taken at the moment of adoption: unlocking the craft later in the event does not change the
  // flag here, and Init reads back the stored answer.
  const bool owned =
      Vuzad::Data::AirCraftHandler::Instance()->IsUnlockAircraftAt(static_cast<int>(AirCraftKind::Osprey));
  Preferences::SetInt(ExtendConstKey::KEY_CHECK_NEW_AIRCRAFT, owned ? 1 : 0);
  FLAG_HAVE_NEW_AIRCRAFT = Preferences::GetInt(ExtendConstKey::KEY_CHECK_NEW_AIRCRAFT) == 1;
}
