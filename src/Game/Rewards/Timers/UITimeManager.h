#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Time/DateTime.h"
#include "Engine/Time/TimeSpan.h"

namespace Engine {
class Text;
}

enum class TimeShowType {
  StrDaysHours = 0,
  StrDaysHoursMinutes = 1,
  StrHoursMinutes = 2,
  StrHoursMinutesSeconds = 3,
  JustHoursMinutes = 6,
  JustHoursMinutesSecondes = 7
};

enum class ActionTimeOver { Hidden, EventOver, ChangeToSomethingElse, Nothing };

/// A countdown shown in a text. Its owner sets the length and starts it; with `allowSave` the moment it began is kept
/// in the save store under `uniqueID`, so that it goes on across scenes and launches.
class UITimeManager : public Engine::Component {
 public:
  static void Describe(Engine::Schema<UITimeManager>& schema);

  void InitTimeExtend();
  void SetMaxTime(int time);
  void SetMaxTimeRaw(int time);
  void ZeroMaxTime();
  void ClearTime();
  void DisableTimeManager();
  void SaveTime();
  void TimedOutFunc();
  void UpdateText();

  TimeShowType showType = TimeShowType::StrDaysHours;
  ActionTimeOver actionOver = ActionTimeOver::EventOver;
  Engine::Ref<Engine::Object> somethingElse;
  std::string uniqueID;
  std::string maxTimeUniqueID;
  Engine::Ref<Engine::Text> timeText;
  Engine::TimeSpan timer;
  int maxTime = 43200;  // seconds
  /// Unset while its year is 68 or lower.
  Engine::DateTime now;
  Engine::Event<> TimedOut;
  bool timeIsOut = false;
  bool initialized = false;
  bool allowSave = true;
  std::string formatUpdateTextTimerHM = "{0:D2}:{1:D2}";
  std::string formatUpdateTextTimerHMS = "{0:D2}:{1:D2}:{2:D2}";

  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { SaveTime(); }

 protected:
  void OnWake() override;
  void OnDisable() override { SaveTime(); }

 private:
  void OnUpdate() override;
  Engine::Routine DelelteKey();
  void RunTimeOverAction();
  void DeleteMaxTimeKey() const;
  std::string MaxTimeKey() const { return uniqueID + "_maxTime"; }
  bool NowIsSet() const { return now.Year() > 68; }
};
