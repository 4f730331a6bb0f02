#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Template.h"
#include "Engine/Time/DateTime.h"
#include "Game/Foundation/Singletons/PersistentSingleton.h"
#include "Game/Rewards/Event/EventMode.h"

struct EventInfo;

/// The special event behind the scenes: which event runs and until when, the items collected, and how many each mode
/// may still drop in a play and in a day. It asks the server for the current event once a launch.
class EventInit : public PersistentSingleton<EventInit> {
 public:
#pragma push_macro("INFINITY")
#undef INFINITY
  /// `INFINITY` is the assault mode.
  enum class PlayMode { CAMPAIGN, INFINITY, INTERSEPT, NONE };
  /// The C library's macro of the same name hides `PlayMode::INFINITY` from code, which writes this.
  static constexpr PlayMode kAssault = PlayMode::INFINITY;
#pragma pop_macro("INFINITY")

  static constexpr std::string_view kItemPool = "ItemPool";
  static constexpr std::string_view kOpenEventKey = "OpenEventKey";
  /// The event popup's countdown, which a new event starts afresh.
  static constexpr std::string_view kEventTimeKey = "eventTimeKey";
  static constexpr std::string_view kEventTimeMaxKey = "eventTimeKey_maxTime";
  static constexpr int kCheatedTotal = 1000000;

  static inline bool IsInitialized = false;
  static inline bool FLAG_HAVE_NEW_AIRCRAFT = false;
  static inline Engine::Event<> OnCurrentItemChange;

  static void Describe(Engine::Schema<EventInit>& schema);

  void PlayInMode(PlayMode mode);
  void ExitMode();
  void DropItem(Engine::Vec2 position);
  void BossDropOutItem(Engine::Vec2 position);
  void ResetIfNewSpecialEvent(const EventInfo& info);
  void SaveData();
  void ResetData();
  void InitData();

  int CurrentEventItem() const { return _currentNumberItem; }
  void SetCurrentEventItem(int value);
  EventMode& ModeOf(PlayMode mode);

  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { SaveData(); }

  bool isSpecialEvent = false;
  int daysBeforeEventEndCheckpoint = 2;
  float timeRoutine = 20;  // seconds
  int maxItemsEach = 20;
  int maxItemsEachNerf = 4;
  int _counterItemRoutine = 0;
  int _maxItemRoutine = 20;
  bool _flagStopRoutine = true;
  Engine::Template itemTemplate;
  int TimeToEvent = 0;  // seconds
  Engine::DateTime now;
  PlayMode CurrentMode = PlayMode::NONE;
  EventMode modeCampaign, modeInfinity, modeIntercept;
  std::string CurrentEventName;
  bool CanOpenEvent = false;
  bool TimedOutEvent = false;
  bool AllowDropOut = true;

 protected:
  void OnWake() override { _eventKeyItem = kItemKey; }
  void OnStart() override { Init(); }

 private:
  static constexpr std::string_view kItemKey = "EventSpecialEventItem";

  void Init();
  void InitEventMode();
  void LoadDayCounts();
  void StartNewDay();
  Engine::Routine AskForEvent();
  Engine::Routine DropWindows();
  void Spawn(Engine::Vec2 position, int count) const;

  int _currentNumberItem = 0;
  std::ostringstream _timesBuilderStr;
  std::string _eventKeyItem;
};
