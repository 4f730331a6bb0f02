/*
 * Turns moments of play into analytics events and user properties. The Log functions build their
 * parameters and hand them to LogEvent or SetUserProperty, which test readiness and drop the call
 * when the service is not up. Starting and ending a level by number share timeLog: a start writes
 * the time under the level's name, and a completion or failure takes it out to report the play
 * time. The functions that take a mode name go through LogGameplay and leave timeLog alone.
 */
#include "Game/Analytics/FirebaseLogger.h"

#include <map>

#include <fmt/format.h>

#include "Engine/Core/Format.h"
#include "Game/Foundation/Startup/InitFirebase.h"
#include "Platform/Analytics/Analytics.h"

namespace FirebaseLogger {
namespace {

using Platform::Analytics::kLevelParameter;

constexpr int kUnknownPlayTime = -1;

/// The real time at which each level that has not ended yet was started, by its name.
std::map<std::string, double> timeLog;

// The flag is read anew at each call, so events begin to go out once it is set. Nothing is queued
// before that.
bool IsReady() { return InitFirebase::Instance()->firebaseInitialized; }

std::string ThreeDigits(int number) { return Engine::FormatNumber(number, "000"); }

// Removes the entry as it reads it, so one start serves one ending. Started at 100.0 s and
// completed at 163.7 s gives 63, with the fraction cut off; a second ending without a new start
// gives -1.
int TakePlayTime(const std::string& levelName) {
  const auto start = timeLog.find(levelName);
  if (start == timeLog.end() || start->second <= 0) return kUnknownPlayTime;
  return static_cast<int>(Engine::Time::RealNow() - timeLog.extract(start).mapped());
}

// The start time is used up here even if LogEvent then drops the event.
void LogLevelStatus(int level, std::string_view eventName, std::optional<std::string_view> currentPosition,
                    int game_mode) {
  const std::string name = FormatLevelName(level);
  Platform::Analytics::Parameters parameters{{kLevelParameter, name}, {PARAM_LEVEL_PLAY_TIME, TakePlayTime(name)}};
  // Without a position the parameter is left out, not sent empty.
  if (currentPosition) parameters.emplace_back(PARAM_LEVEL_FAIL_POSITION, *currentPosition);
  parameters.emplace_back(EVENT_LEVEL_GAME_MODE, game_mode);
  LogEvent(eventName, parameters);
}

// For mode "Hard", level 7 and maximum 12, a start sends Level as "Hard_7", then sets the user's
// status to "START_LEVEL_007" and the maximum to "MAX_LEVEL_012".
void LogGameplay(std::string_view eventName, std::string_view statusPrefix, std::string_view modeName, int level,
                 int maxLevel) {
  LogEvent(eventName, {{"Level", fmt::format("{}_{}", modeName, level)}});
  SetUserProperty(PROPERTY_CURRENT_USER_STATUS, std::string(statusPrefix) + ThreeDigits(level));
  SetUserProperty(PROPERTY_MAX_LEVEL_STATUS, "MAX_LEVEL_" + ThreeDigits(maxLevel));
}

// Showing, completing and cancelling a video differ only in the event name, so their parameters
// stay alike.
void LogVideo(std::string_view eventName, int level, std::string_view type, std::string_view screen,
              std::string_view reason) {
  LogEvent(eventName, {{kLevelParameter, FormatLevelName(level)},
                       {PARAM_VIDEO_TYPE, type},
                       {PARAM_SCREEN_NAME, screen},
                       {PARAM_VIEW_VIDEO_REASON, reason}});
}

}  // namespace

void LogEvent(std::string_view idEvent, const Platform::Analytics::Parameters& parameters) {
  if (IsReady()) Platform::Analytics::SendEvent(idEvent, parameters);
}

void SetUserProperty(std::string_view name, std::string_view value) {
  if (IsReady()) Platform::Analytics::SetUserProperty(name, value);
}

// Pads to at least four digits and cuts nothing off: level 12 on Hard arrives as 1012 and gives
// "level_1012", and 12345 gives "level_12345".
std::string FormatLevelName(int level) { return fmt::format("{}{:0>4}", LEVEL_PREFIX, level); }

void LogLevelStart(int level, int game_mode) {
  const std::string name = FormatLevelName(level);
  // Stored even while the service is not ready, so a later ending still has its play time.
  // Starting the same level again overwrites the earlier time.
  timeLog[name] = Engine::Time::RealNow();
  LogEvent(EVENT_LEVEL_START, {{kLevelParameter, name}, {EVENT_LEVEL_GAME_MODE, game_mode}});
  SetUserProperty(EVENT_LEVEL_START, name);
}

void LogLevelComplete(int level, int game_mode) {
  LogLevelStatus(level, EVENT_LEVEL_COMPLETE, std::nullopt, game_mode);
  // This event carries the level as a bare number, 12, where the completion event above carries
  // "level_0012" under the same key.
  LogEvent(Platform::Analytics::kLevelUpEvent, {{kLevelParameter, level}});
  SetUserProperty(EVENT_LEVEL_COMPLETE, FormatLevelName(level));
}

void LogLevelFail(int level, std::optional<std::string_view> currentPosition, int game_mode) {
  LogLevelStatus(level, EVENT_LEVEL_FAIL, currentPosition, game_mode);
  SetUserProperty(EVENT_LEVEL_FAIL, FormatLevelName(level));
}

void LogLevelGoal(int level, int game_mode, std::string_view goalParam, int percent) {
  // The caller's goalParam is the event name itself, and percent is sent as given, with no range
  // check.
  LogEvent(goalParam,
           {{kLevelParameter, FormatLevelName(level)}, {EVENT_LEVEL_GAME_MODE, game_mode}, {PARAM_PERCENT, percent}});
}

void LogLevelStart(std::string_view mode_name, int currentLevel, int maxLevelInCurrentMode) {
  LogGameplay("Gameplay_Start", "START_LEVEL_", mode_name, currentLevel, maxLevelInCurrentMode);
}

void LogLevelComplete(std::string_view mode_name, int currentLevel, int maxLevelInCurrentMode) {
  LogGameplay("Gameplay_Pass", "COMPLETE_LEVEL_", mode_name, currentLevel, maxLevelInCurrentMode);
}

void LogLevelFail(std::string_view mode_name, int currentLevel, int maxLevelInCurrentMode) {
  LogGameplay("Gameplay_Fail", "FAIL_LEVEL_", mode_name, currentLevel, maxLevelInCurrentMode);
}

void LogVideoShowStart(int level, std::string_view video_type, std::string_view screen_name,
                       std::string_view view_for_reason) {
  LogVideo(EVENT_SHOW_VIDEO, level, video_type, screen_name, view_for_reason);
}

void LogVideoComplete(int level, std::string_view video_type, std::string_view screen_name,
                      std::string_view view_for_reason) {
  LogVideo(EVENT_COMPLETE_VIDEO, level, video_type, screen_name, view_for_reason);
}

void LogVideoCancel(int level, std::string_view video_type, std::string_view screen_name,
                    std::string_view view_for_reason) {
  LogVideo(EVENT_CANCEL_VIDEO, level, video_type, screen_name, view_for_reason);
}

void LogShowFullScreenAds(std::string_view ads_type, std::string_view screen_name) {
  LogEvent(EVENT_SHOW_FULLSCREEN_ADS, {{PARAM_SCREEN_NAME, screen_name}, {PARAM_ADS_TYPE, ads_type}});
}

void LogCoinChange(std::string_view coin_name, int coin_change_amount, int coin_total_after_change,
                   std::string_view coin_change_type) {
  LogEvent(EVENT_COIN_CHANGE, {{PARAM_COIN_NAME, coin_name},
                               {PARAM_COIN_CHANGE_AMOUNT, coin_change_amount},
                               {PARAM_COIN_TOTAL_AFTER_CHANGE, coin_total_after_change},
                               {PARAM_COIN_CHANGE_TYPE, coin_change_type}});
}

void LogUpgrade(std::string_view player_id, std::string_view upgrade_name, float upgrade_value, int level) {
  LogEvent(EVENT_UPGRADE_ACTION, {{PARAM_PLAYER_ID, player_id},
                                  {PARAM_UPGRADE_NAME, upgrade_name},
                                  {PARAM_UPGRADE_VALUE, upgrade_value},
                                  {kLevelParameter, FormatLevelName(level)}});
}

// Level 5 in wave "Boss" sends Level as "005" and Wave as "Boss_005".
void LogUserDead(std::string_view waveName, int currentLevel) {
  const std::string level = ThreeDigits(currentLevel);
  LogEvent("Dead", {{"Level", level}, {"Wave", fmt::format("{}_{}", waveName, level)}});
}

// The scene's name is the parameter's key, so each scene reports its time under a key of its own.
void LogPlayTime(std::string_view nameScene, float timer) { LogEvent("Play_Time", {{nameScene, timer}}); }

// Rounded to whole seconds, unlike the play time above, which goes out as a float.
void LogFirstSessionTime(float timer) { LogEvent("First_Session_Time", {{"Time", Engine::RoundToInt(timer)}}); }

void LogClickNotication(int id, std::string_view content) {
  LogEvent("Local_Notify", {{"Id", std::to_string(id)}, {"Content", content}});
}

void LogLevelManagerDemo(int currentIndex, std::string_view nameOfLevelManager) {
  LogEvent("Level Manager Demo", {{"Index", currentIndex}, {"Name", nameOfLevelManager}});
}

}  // namespace FirebaseLogger
