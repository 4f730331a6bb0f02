/*
 * Runs a countdown in real time and writes it into a text until it reaches zero. The owner sets a
 * length and then calls InitTimeExtend, which resumes from a saved start or begins at full length;
 * OnUpdate does the rest. Two entries may be saved: the start, written on pause, quit or disable,
 * and the length, written by the first SetMaxTime. Reaching zero runs the chosen end action, sets
 * timeIsOut and raises TimedOut, whether that happens during a frame or is found on resuming.
 */
#include "Game/Rewards/Timers/UITimeManager.h"

#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Time/Clock.h"
#include "Engine/UI/Localization.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Logger.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Rewards/Timers/StoredTime.h"
#include "Platform/Storage/SaveStore.h"

namespace SaveStore = Platform::SaveStore;

namespace {

// In seconds, so one day: the length used when a saved length exists but cannot be read as an int.
constexpr int kUnreadableMaxTime = 86400;
constexpr int kFramesBeforeDeletingMaxTime = 3;

}  // namespace

REGISTER_COMPONENT(UITimeManager);

void UITimeManager::Describe(Engine::Schema<UITimeManager>& schema) {
  schema.Field("showType", &UITimeManager::showType);
  schema.Field("actionOver", &UITimeManager::actionOver);
  schema.Field("somethingElse", &UITimeManager::somethingElse);
  schema.Field("uniqueID", &UITimeManager::uniqueID);
  schema.Field("timeText", &UITimeManager::timeText);
  schema.Field("maxTime", &UITimeManager::maxTime);
  schema.Field("allowSave", &UITimeManager::allowSave);
  schema.Field("formatUpdateTextTimerHM", &UITimeManager::formatUpdateTextTimerHM);
  schema.Field("formatUpdateTextTimerHMS", &UITimeManager::formatUpdateTextTimerHMS);
  schema.Operation("InitTimeExtend", &UITimeManager::InitTimeExtend);
  schema.Operation("SetMaxTime", &UITimeManager::SetMaxTime);
  schema.Operation("SetMaxTimeRaw", &UITimeManager::SetMaxTimeRaw);
  schema.Operation("ZeroMaxTime", &UITimeManager::ZeroMaxTime);
  schema.Operation("ClearTime", &UITimeManager::ClearTime);
  schema.Operation("DisableTimeManager", &UITimeManager::DisableTimeManager);
  schema.Operation("SaveTime", &UITimeManager::SaveTime);
}

void UITimeManager::OnWake() {
  if (!uniqueID.empty()) return;
  Vorn::Logger::LogError("Unique ID for UI time manager is null or smt. Plz check out");
  Owner().SetActive(false);
}

void UITimeManager::InitTimeExtend() {
  if (maxTime <= 0) {
    timer = {};
    RunTimeOverAction();  // neither `timeIsOut` nor `TimedOut`: nothing was counting
    initialized = false;
    return;
  }
  timer = Engine::TimeSpan::FromSeconds(maxTime);
  if (allowSave) {
    now = Engine::Clock::Now();
    // A start that does not read counts as none, and the countdown runs its full length.
    if (const auto start = Rewards::ReadStoredTime(ClientDataCache::GetLastTimeWithId(uniqueID))) {
      // With a length of 43200 and a start 40000 seconds ago, 3200 remain; a start 50000 seconds
      // ago gives -6800, and the end is handled here without any counting.
      timer = *start + Engine::TimeSpan::FromSeconds(maxTime) - now;
      if (timer <= Engine::TimeSpan{}) {
        TimedOutFunc();
        initialized = false;
        SaveStore::Delete(uniqueID);
        return;
      }
    }
  }
  initialized = true;
}

void UITimeManager::SetMaxTime(int time) {
  if (maxTimeUniqueID.empty()) maxTimeUniqueID = MaxTimeKey();
  // The first length saved wins: after SetMaxTime(600), SetMaxTime(900) still gives 600 until the
  // key is deleted.
  if (!SaveStore::Exists(maxTimeUniqueID)) {
    maxTime = time;
    SaveStore::Save(maxTimeUniqueID, maxTime);
    return;
  }
  maxTime = SaveStore::Find<int>(maxTimeUniqueID).value_or(kUnreadableMaxTime);
}

void UITimeManager::SetMaxTimeRaw(int time) {
  maxTime = time;
  // With saving off, InitTimeExtend ignores a stored start and SaveTime writes nothing, so the
  // countdown begins at its full length.
  allowSave = false;
}

void UITimeManager::ZeroMaxTime() {
  maxTime = 0;
  // The saved length goes three frames later; a SetMaxTime call before then still finds it and
  // loads it back.
  Run(DelelteKey());
}

Engine::Routine UITimeManager::DelelteKey() {
  for (int frame = 0; frame < kFramesBeforeDeletingMaxTime; ++frame) co_await Engine::EndOfFrame();
  DeleteMaxTimeKey();
}

void UITimeManager::DeleteMaxTimeKey() const {
  if (!maxTimeUniqueID.empty() && SaveStore::Exists(maxTimeUniqueID)) SaveStore::Delete(maxTimeUniqueID);
}

void UITimeManager::ClearTime() {
  DeleteMaxTimeKey();
  if (SaveStore::Exists(uniqueID)) SaveStore::Delete(uniqueID);
}

void UITimeManager::DisableTimeManager() {
  if (timeText) timeText->Owner().SetActive(false);
  initialized = false;
  SetEnabled(false);
}

void UITimeManager::SaveTime() {
  // Once the countdown has ended, initialized is false, so a later pause or disable does not
  // overwrite the stored start.
  if (!allowSave || uniqueID.empty() || !initialized || !NowIsSet()) return;
  // A virtual start: a length of 600 with 200 left is stored as 400 seconds ago, which
  // InitTimeExtend turns back into 200 less the time spent away.
  const auto start = Engine::Clock::Now() + timer - Engine::TimeSpan::FromSeconds(maxTime);
  ClientDataCache::SetLastTimeWithId(uniqueID, start.ToRoundTrip());
}

void UITimeManager::OnApplicationPause(bool paused) {
  if (paused) SaveTime();
}

void UITimeManager::OnUpdate() {
  if (!NowIsSet()) now = Engine::Clock::Now();
  if (!initialized || timeIsOut) return;
  timer -= Engine::TimeSpan::FromSeconds(Engine::Time::RealDelta());
  if (timer > Engine::TimeSpan{}) return UpdateText();
  TimedOutFunc();
  initialized = false;
  if (allowSave) DeleteMaxTimeKey();  // the start stays, so that the next start finds the time over
}

void UITimeManager::RunTimeOverAction() {
  switch (actionOver) {
    case ActionTimeOver::Hidden:
      if (timeText) timeText->Owner().SetActive(false);
      break;
    case ActionTimeOver::EventOver:
      if (timeText) timeText->SetTerm("event_time_over");
      break;
    case ActionTimeOver::ChangeToSomethingElse:
      if (timeText) timeText->Owner().SetActive(false);
      if (somethingElse && !somethingElse->IsActiveInHierarchy()) somethingElse->SetActive(true);
      break;
    case ActionTimeOver::Nothing:
      break;
  }
}

void UITimeManager::TimedOutFunc() {
  RunTimeOverAction();
  // Set before the event, so that subscribers already see the time as over.
  timeIsOut = true;
  if (TimedOut.HasSubscribers()) TimedOut.Raise();
}

void UITimeManager::UpdateText() {
  if (!timeText) return;
  const int days = timer.Days(), hours = timer.Hours(), minutes = timer.Minutes(), seconds = timer.Seconds();
  // Hours() leaves out whole days: with 1 day, 2 hours and 5 minutes left it gives 2 while the
  // total is 26, so JustHoursMinutes shows 26:05 in its default format.
  const int totalHours = static_cast<int>(timer.TotalHours());
  const std::string term = Engine::Localization::Get("event_time");
  // The first four styles share one localized pattern, whose first argument is days in two of them
  // and hours in the other two.
  switch (showType) {
    case TimeShowType::StrDaysHours:
      return timeText->SetText(Engine::Format(term, days, hours));
    case TimeShowType::StrDaysHoursMinutes:
      return timeText->SetText(Engine::Format(term, days, hours, minutes));
    case TimeShowType::StrHoursMinutes:
      return timeText->SetText(Engine::Format(term, hours, minutes));
    case TimeShowType::StrHoursMinutesSeconds:
      return timeText->SetText(Engine::Format(term, hours, minutes, seconds));
    case TimeShowType::JustHoursMinutes:
      return timeText->SetText(Engine::Format(formatUpdateTextTimerHM, totalHours, minutes));
    case TimeShowType::JustHoursMinutesSecondes:
      return timeText->SetText(Engine::Format(formatUpdateTextTimerHMS, totalHours, minutes, seconds));
  }
}
