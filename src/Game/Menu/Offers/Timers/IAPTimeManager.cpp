/*
 * Runs a sale countdown that lasts across launches by storing when the sale started instead of how
 * much is left. A starting method reads that moment, decides whether the sale resumes, opens
 * afresh or stays closed, and raises its notices before it returns, so listeners have to subscribe
 * first. OnUpdate then counts timer down until it raises TimedOut. The normal sale and the
 * extended ones keep their starts under separate keys, and allowSaveBigTime tells SaveTime which
 * of them to write.
 */
#include "Game/Menu/Offers/Timers/IAPTimeManager.h"

#include <algorithm>
#include <cstdlib>

#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Time/Clock.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Helper.h"
#include "Game/Foundation/Logger.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Platform/Storage/SaveStore.h"

namespace SaveStore = Platform::SaveStore;
using Engine::DateTime;
using Engine::TimeSpan;

namespace {

constexpr int kUniqueItemDays = 3;  // an item that is not bought comes back on sale this often
constexpr int kBigSaleDays = 2;     // a big sale stays over this long after its start
constexpr int kEventOfferDays = 3;  // and an event offer this long
// In seconds, thus 24 hours; used when a stored length does not read as a number.
constexpr int kUnreadableLength = 86400;

// Takes no argument, so that it fits the nextLength pointer of InitExtendedSale as
// Helper::UntilSundayNight does.
int SaturdayLeft() { return Helper::CalculateTimeForSpecificDay(Engine::Weekday::Saturday); }

void DeleteIfThere(const std::string& key) {
  if (!key.empty() && SaveStore::Exists(key)) SaveStore::Delete(key);
}

/// Whole periods of 24 hours between the two, whichever comes first.
int DaysBetween(DateTime a, DateTime b) { return static_cast<int>(std::abs((a - b).TotalHours()) / 24); }

}  // namespace

REGISTER_COMPONENT(IAPTimeManager);

void IAPTimeManager::Describe(Engine::Schema<IAPTimeManager>& schema) {
  using Self = IAPTimeManager;
  schema.Field("uniqueID", &Self::uniqueID).Required();
  schema.Field("requireDayTimeItself", &Self::requireDayTimeItself);
  schema.Field("dayNeedToCalc", &Self::dayNeedToCalc);
  schema.Field("timeText", &Self::timeText);
  schema.Field("timeHolder", &Self::timeHolder);
  schema.Field("maxTime", &Self::maxTime);
  schema.Field("formatUpdateTextTimer", &Self::formatUpdateTextTimer);
  schema.Field("TimeBeginRun", &Self::TimeBeginRun);
  schema.Field("TimeBeginBigSale", &Self::TimeBeginBigSale);
  schema.Field("TimedOut", &Self::TimedOut);
  schema.Operation("ActiveTimeSale", &Self::ActiveTimeSale);
  schema.Operation("InitTime", &Self::InitTime);
  schema.Operation("InitTimeNotesIfHave", &Self::InitTimeNotesIfHave);
  schema.Operation("InitTimeUniqueItem", &Self::InitTimeUniqueItem);
  schema.Operation("SetMaxTimeExtend", &Self::SetMaxTimeExtend);
  schema.Operation("InitBigTimeSale", &Self::InitBigTimeSale);
  schema.Operation("InitOfferTime", &Self::InitOfferTime);
  schema.Operation("TimedOutFunc", &Self::TimedOutFunc);
  schema.Operation("DeActiveTime", &Self::DeActiveTime);
  schema.Operation("DeleteAllKey", &Self::DeleteAllKey);
  schema.Operation("SaveTime", &Self::SaveTime);
}

void IAPTimeManager::OnWake() {
  if (uniqueID.empty()) {
    Vorn::Logger::LogError("Unique ID for iap time manager is null or smt. Plz check out");
    Owner().SetActive(false);
    return;
  }
  uniqueIDBigSale = uniqueID + "_bigSale";
  maxTimeUniqueID = uniqueID + "_maxTime";
}

// The starting methods can be called before OnWake has run, so those that need the derived keys
// form them here. Keys already set are kept.
void IAPTimeManager::FormDerivedKeys() {
  if (uniqueIDBigSale.empty()) uniqueIDBigSale = uniqueID + "_bigSale";
  if (maxTimeUniqueID.empty()) maxTimeUniqueID = uniqueID + "_maxTime";
}

std::optional<DateTime> IAPTimeManager::ReadStart(const std::string& key) {
  if (key.empty()) return std::nullopt;
  const std::string text = ClientDataCache::GetLastTimeWithId(key);
  if (text.empty()) return std::nullopt;
  return DateTime::Parse(text);
}

// Uses the current maxTime, so a new length has to be set before the call.
void IAPTimeManager::Arm(const std::string& key) {
  timer = TimeSpan::FromSeconds(maxTime);
  ClientDataCache::SetLastTimeWithId(key, Engine::Clock::Now().ToRoundTrip());
}

// With 43200 seconds and a start at 09:00, 15:00 gives 6 hours and 22:00 gives minus 1 hour. The
// field now has to be refreshed first.
TimeSpan IAPTimeManager::RemainingFrom(DateTime start) const { return start + TimeSpan::FromSeconds(maxTime) - now; }

// Counts full 24-hour periods, not calendar dates: 47 hours after the start is still 1.
int IAPTimeManager::DaysSince(DateTime start) const { return DaysBetween(now, start); }

void IAPTimeManager::ShowText(bool visible) const {
  if (timeText) timeText->Owner().SetActive(visible);
  if (timeHolder) timeHolder->SetActive(visible);
}

// The text is shown before the notice goes out, so a listener can still hide it.
void IAPTimeManager::Begin(const Engine::Signal<>& notice) {
  ShowText(true);
  notice.Raise();
}

void IAPTimeManager::DeleteBigSaleKeys() const {
  DeleteIfThere(uniqueIDBigSale);
  DeleteIfThere(maxTimeUniqueID);
}

// ---- Starting

void IAPTimeManager::ActiveTimeSale(bool resetTime) {
  if (resetTime) {
    FormDerivedKeys();
    DeleteIfThere(uniqueID);
    DeleteIfThere(maxTimeUniqueID);
    DeleteIfThere(uniqueIDBigSale);
  }
  InitTime();
}

void IAPTimeManager::InitTime() {
  now = Engine::Clock::Now();
  bool expired = false;
  if (const auto start = ReadStart(uniqueID)) {
    LastDateTime = *start;
    timer = RemainingFrom(*start);
    if (timer < TimeSpan()) {
      // In the day cycle the calendar below has the last word. Otherwise an ended sale stays
      // closed for three periods from its start: after 50 hours (2 periods) it is expired, after
      // 72 hours (3) it is armed again.
      if (requireDayTimeItself || DaysSince(LastDateTime) < kUniqueItemDays) {
        expired = true;
      } else {
        Arm(uniqueID);
      }
    }
  } else {
    Arm(uniqueID);
  }

  if (!requireDayTimeItself) {
    if (expired) return TimedOutFunc();
    Begin(TimeBeginRun);
    initialized = true;
    return;
  }
  // A period below one day would never open again; it counts as one.
  const int period = std::max(dayNeedToCalc, 1);
  // Read again because Arm may just have stored a new start, which makes days 0 and leads to the
  // branch of a running sale.
  const auto stored = ReadStart(uniqueID);
  const int days = stored ? DaysSince(*stored) : 0;
  if (days > dayNeedToCalc) {
    // With dayNeedToCalc at 2, day 3 opens (2 % 2 is 0), day 4 stays closed (3 % 2 is 1) and day 5
    // opens again.
    if ((days - 1) % period != 0) return TimedOutFunc();
    timeIsOut = false;
    Begin(TimeBeginRun);
    // The stored start is days old, so a 12-hour sale has a timer far below zero here and needs
    // its full length back. The store learns of the new start only at the next SaveTime.
    if (!std::exchange(reachedNew, true)) timer = TimeSpan::FromSeconds(maxTime);
  } else {
    if (expired) return TimedOutFunc();
    timeIsOut = false;
    Begin(TimeBeginRun);
  }
  initialized = true;
}

void IAPTimeManager::InitTimeNotesIfHave() {
  now = Engine::Clock::Now();
  const auto start = ReadStart(uniqueID);
  // Nothing is armed here, so a pack that never had a sale does not get one by being looked at.
  if (!start) return TimedOutFunc();
  LastDateTime = *start;
  timer = RemainingFrom(*start);
  const int days = DaysSince(*start);
  if (days > dayNeedToCalc) {
    if ((days - 1) % std::max(dayNeedToCalc, 1) != 0) return TimedOutFunc();
    timeIsOut = false;
    Begin(TimeBeginRun);
    if (!std::exchange(reachedNew, true)) timer = TimeSpan::FromSeconds(maxTime);
  } else {
    if (timer < TimeSpan()) return TimedOutFunc();
    timeIsOut = false;
    Begin(TimeBeginRun);
  }
  initialized = true;
}

void IAPTimeManager::InitTimeUniqueItem() {
  now = Engine::Clock::Now();
  const auto start = ReadStart(uniqueID);
  if (!start) {
    // As if a countdown had just ended, so that the item first goes on sale three days from now.
    ClientDataCache::SetLastTimeWithId(uniqueID, (now - TimeSpan::FromSeconds(maxTime)).ToRoundTrip());
    return TimedOutFunc();
  }
  LastDateTime = *start;
  timer = RemainingFrom(*start);
  if (timer < TimeSpan()) {
    // Less than three periods after the stored start the item stays off sale, whatever
    // requireDayTimeItself says.
    if (DaysSince(*start) < kUniqueItemDays) return TimedOutFunc();
    if (!std::exchange(reachedNew, true)) Arm(uniqueID);
  }
  Begin(TimeBeginRun);
  initialized = true;
}

void IAPTimeManager::SetMaxTimeExtend(int time) {
  FormDerivedKeys();
  allowSaveBigTime = true;
  // A stored length wins over the argument: with 3600 stored, a call with 7200 still gives 3600,
  // so a resumed sale is measured by the length it began with.
  if (!SaveStore::Exists(maxTimeUniqueID)) {
    maxTime = time;
    SaveStore::Save(maxTimeUniqueID, maxTime);
  } else {
    maxTime = SaveStore::Find<int>(maxTimeUniqueID).value_or(kUnreadableLength);
  }
}

void IAPTimeManager::InitBigTimeSale() { InitExtendedSale(kBigSaleDays, SaturdayLeft, true); }

void IAPTimeManager::InitOfferTime() { InitExtendedSale(kEventOfferDays, Helper::UntilSundayNight, false); }

void IAPTimeManager::InitExtendedSale(int daysClosed, int (*nextLength)(), bool announces) {
  FormDerivedKeys();
  now = Engine::Clock::Now();
  if (const auto start = ReadStart(uniqueIDBigSale)) {
    LastDateTime = *start;
    timer = RemainingFrom(*start);
    if (timer <= TimeSpan()) {
      // A big sale of 24 hours is 6 hours over after 30 hours; that is 1 period, below 2, so it
      // closes. After 50 hours it is 2 periods, and a sale with a new length begins.
      if (DaysSince(*start) < daysClosed) {
        TimedOutFunc();
        initialized = false;
        allowSaveBigTime = false;
        DeleteBigSaleKeys();
        return;
      }
      // The new length is stored too: otherwise a relaunch would resume with the length of the last sale.
      maxTime = nextLength();
      SaveStore::Save(maxTimeUniqueID, maxTime);
      Arm(uniqueIDBigSale);
    }
  } else {
    Arm(uniqueIDBigSale);
  }
  if (announces) Begin(TimeBeginBigSale);
  initialized = true;
}

bool IAPTimeManager::QuickCheck() const {
  // Asked of timers that may never have started, so it reads the clock itself.
  const auto start = ReadStart(uniqueID);
  if (!start) return false;
  const DateTime present = Engine::Clock::Now();
  // With a 12-hour sale begun on Monday at 09:00 this is true until 21:00, then false until
  // Thursday at 09:00, when three periods have passed. The check changes neither the store nor the
  // timer.
  if (*start + TimeSpan::FromSeconds(maxTime) - present >= TimeSpan()) return true;
  return DaysBetween(present, *start) > kBigSaleDays;
}

// ---- Stopping

void IAPTimeManager::TimedOutFunc() {
  // Set before the notice, so listeners already see the sale as over and OnUpdate stops counting.
  // The text is hidden last, whatever a listener did to it.
  timeIsOut = true;
  TimedOut.Raise();
  ShowText(false);
}

void IAPTimeManager::DeActiveTime() {
  timeIsOut = true;
  ShowText(false);
  SetEnabled(false);
}

void IAPTimeManager::DeleteAllKey() {
  // Clears the store only: a countdown in progress runs on, and its next SaveTime writes a start
  // again.
  FormDerivedKeys();
  DeleteIfThere(uniqueID);
  DeleteBigSaleKeys();
}

void IAPTimeManager::SaveTime() {
  const std::string& key = allowSaveBigTime ? uniqueIDBigSale : uniqueID;
  // A timer that was never started has no meaningful time left, and saving it would replace the
  // stored start with a false one.
  if (key.empty() || !initialized || !NowIsSet()) return;
  // At 20:00 with 3 hours left of 12 the start comes out as 11:00, from which RemainingFrom gets
  // the same 3 hours.
  const DateTime start = Engine::Clock::Now() + timer - TimeSpan::FromSeconds(maxTime);
  ClientDataCache::SetLastTimeWithId(key, start.ToRoundTrip());
}

void IAPTimeManager::OnApplicationPause(bool paused) {
  if (paused) SaveTime();
}

// ---- Counting down

void IAPTimeManager::OnUpdate() {
  if (!NowIsSet()) now = Engine::Clock::Now();
  if (!initialized || timeIsOut) return;
  // Only timer moves from frame to frame; now stays at the moment the sale was started or resumed.
  timer -= TimeSpan::FromSeconds(Engine::Time::RealDelta());
  if (timer <= TimeSpan()) {
    timeIsOut = true;
    // A listener should not start a new sale from inside this notice, because the lines after it
    // clear initialized and delete the big sale's keys.
    TimedOut.Raise();
    ShowText(false);
    // Has to go off together with allowSaveBigTime: otherwise SaveTime would write the ended big
    // sale under uniqueID, as if it were the normal one.
    initialized = false;
    allowSaveBigTime = false;
    DeleteBigSaleKeys();
    return;
  }
  UpdateText();
}

void IAPTimeManager::UpdateText() const {
  if (!timeText) return;
  // Total hours, so that a sale longer than a day reads 30:00:00 and not 06:00:00.
  const int hours = static_cast<int>(timer.TotalHours());
  timeText->SetText(Engine::Format(formatUpdateTextTimer, hours, timer.Minutes(), timer.Seconds()));
}
