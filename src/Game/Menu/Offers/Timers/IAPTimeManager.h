#pragma once

#include <optional>
#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"
#include "Engine/Time/DateTime.h"

namespace Engine {
class Text;
}  // namespace Engine

/// The sale countdown beside an offer pack. It keeps the sale's start in the save store under `uniqueID`, decides from
/// it and the calendar whether the sale runs, is over or opens again, and tells its pack when the sale begins, when the
/// big sale begins and when the time is up.
class IAPTimeManager : public Engine::Component {
 public:
  static void Describe(Engine::Schema<IAPTimeManager>& schema);

  /// Starts the sale of the day cycle, after forgetting the stored one when `resetTime` is set.
  void ActiveTimeSale(bool resetTime);
  /// The sale of the day cycle: 12 hours, then closed until it opens again every `dayNeedToCalc` days.
  void InitTime();
  /// Shows a sale that runs or has opened again, and never starts one.
  void InitTimeNotesIfHave();
  /// An item that goes on sale every three days.
  void InitTimeUniqueItem();
  /// Makes the next start a big sale of `time` seconds, unless a length is stored already.
  void SetMaxTimeExtend(int time);
  /// The Saturday big sale, after `SetMaxTimeExtend`.
  void InitBigTimeSale();
  /// The weekend event offer, after `SetMaxTimeExtend`. It leaves the text's visibility to its popup.
  void InitOfferTime();
  /// Whether the normal sale runs, or is due to open again.
  bool QuickCheck() const;
  void TimedOutFunc();
  /// Stops without a notice.
  void DeActiveTime();
  void DeleteAllKey();
  void SaveTime();

  /// The time left, as the countdown shows it.
  Engine::TimeSpan Remaining() const { return timer; }

  std::string uniqueID;
  std::string uniqueIDBigSale;
  std::string maxTimeUniqueID;
  bool requireDayTimeItself = true;
  int dayNeedToCalc = 2;
  Engine::Ref<Engine::Text> timeText;
  Engine::Ref<Engine::Object> timeHolder;
  Engine::TimeSpan timer;
  int maxTime = 43200;  // seconds
  Engine::DateTime now;
  Engine::DateTime LastDateTime;
  std::string formatUpdateTextTimer = "{0:D2}:{1:D2}:{2:D2}";
  Engine::Signal<> TimeBeginRun, TimeBeginBigSale, TimedOut;
  bool timeIsOut = false;
  bool reachedNew = false;
  bool initialized = false;
  bool allowSaveBigTime = false;

 protected:
  void OnWake() override;
  void OnDisable() override { SaveTime(); }
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { SaveTime(); }

 private:
  void OnUpdate() override;

  /// A start that is absent, or that does not read as a date, is no start.
  static std::optional<Engine::DateTime> ReadStart(const std::string& key);
  void Arm(const std::string& key);
  void ShowText(bool visible) const;
  void Begin(const Engine::Signal<>& notice);
  /// Stored start + `maxTime` - `now`.
  Engine::TimeSpan RemainingFrom(Engine::DateTime start) const;
  int DaysSince(Engine::DateTime start) const;
  void FormDerivedKeys();
  void DeleteBigSaleKeys() const;
  /// The big sale and the event offer, which differ in their threshold, their new length and their notice.
  void InitExtendedSale(int daysClosed, int (*nextLength)(), bool announces);
  bool NowIsSet() const { return now.Year() >= 69; }
  void UpdateText() const;
};
