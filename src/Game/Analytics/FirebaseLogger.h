/*
 * Declares the event, parameter and property names together with the functions that send them. A
 * level can be reported in two ways: by number, which also measures play time between start and
 * end, or by mode name, which updates the user's status instead. The functions share no object, so
 * they can be called from anywhere in the game, but an ending by number needs its start first to
 * have a play time.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Analytics/Recorder.h"

/// The game's analytics events. Whatever is logged before the service is ready is lost.
///
/// A level on Hard is passed as its number plus 1000, and one on Crazy plus 2000, so that each has a name of its own.
namespace FirebaseLogger {

// These texts are sent as they stand, so changing one changes the name under which the service
// records the data.
inline constexpr std::string_view EVENT_BUTTON_CLICK = "button_click_event";
inline constexpr std::string_view EVENT_COIN_CHANGE = "coin_change_event";
inline constexpr std::string_view EVENT_UPGRADE_ACTION = "upgrade_event";
inline constexpr std::string_view EVENT_SHOW_VIDEO = "video_show_event";
inline constexpr std::string_view EVENT_COMPLETE_VIDEO = "video_complete_event";
inline constexpr std::string_view EVENT_CANCEL_VIDEO = "video_cancel_event";
// This name and the two after it serve twice: as the event, and as the user property holding the
// name of the last level started, completed or failed.
inline constexpr std::string_view EVENT_LEVEL_START = "level_start_event";
inline constexpr std::string_view EVENT_LEVEL_COMPLETE = "level_complete_event";
inline constexpr std::string_view EVENT_LEVEL_FAIL = "level_fail_event";
// Used as a parameter key beside the level, not as an event of its own.
inline constexpr std::string_view EVENT_LEVEL_GAME_MODE = "level_game_mode_event";
inline constexpr std::string_view EVENT_SHOW_FULLSCREEN_ADS = "fullscreen_show_event";
// Goes before the padded number in FormatLevelName, and so is also part of the key under which a
// start time is kept.
inline constexpr std::string_view LEVEL_PREFIX = "level_";
inline constexpr std::string_view PARAM_SCREEN_NAME = "screen_name_param";
inline constexpr std::string_view PARAM_LEVEL_PLAY_TIME = "level_play_time_param";
inline constexpr std::string_view PARAM_LEVEL_FAIL_POSITION = "level_fail_position_param";
inline constexpr std::string_view EVENT_LEVEL_PERCENT_DESTROY_ENEMY = "percent_destroy_enemy";
inline constexpr std::string_view EVENT_LEVEL_PERCENT_HP_REMAINNING = "percent_hp_remainning";
inline constexpr std::string_view PARAM_PERCENT = "percent";
inline constexpr std::string_view PARAM_ADS_TYPE = "ads_type_param";
inline constexpr std::string_view PARAM_VIDEO_TYPE = "video_type_param";
inline constexpr std::string_view PARAM_VIEW_VIDEO_REASON = "view_video_for_reason_param";
inline constexpr std::string_view PARAM_BUTTON_NAME = "button_name_param";
inline constexpr std::string_view PARAM_COIN_NAME = "coin_name_param";
inline constexpr std::string_view PARAM_COIN_CHANGE_AMOUNT = "coin_change_amount_param";
inline constexpr std::string_view PARAM_COIN_TOTAL_AFTER_CHANGE = "coin_total_after_change_param";
inline constexpr std::string_view PARAM_COIN_CHANGE_TYPE = "coin_change_type_param";
inline constexpr std::string_view PARAM_PLAYER_ID = "player_id_param";
inline constexpr std::string_view PARAM_UPGRADE_NAME = "upgrade_name_param";
inline constexpr std::string_view PARAM_UPGRADE_VALUE = "upgrade_value_param";
// Values for the change-type parameter, not keys. LogCoinChange accepts any text and does not
// check it against these.
inline constexpr std::string_view COIN_CHANGE_TYPE_VIEW_VIDEO = "view_video_type";
inline constexpr std::string_view COIN_CHANGE_TYPE_FIRST_TIME = "first_time_type";
inline constexpr std::string_view COIN_CHANGE_TYPE_ACHIEVEMENT = "achievement_type";
inline constexpr std::string_view COIN_CHANGE_TYPE_DAILY_LOGIN = "daily_login_type";
// Both properties are set by the functions that take a mode name; the ones that take only a number
// leave them alone.
inline constexpr std::string_view PROPERTY_CURRENT_USER_STATUS = "PCurrentUserStatus";
inline constexpr std::string_view PROPERTY_MAX_LEVEL_STATUS = "PMaxLevelStatus";

// The other functions send through this one, so its readiness test covers them too.
void LogEvent(std::string_view idEvent, const Platform::Analytics::Parameters& parameters);
void SetUserProperty(std::string_view name, std::string_view value);

/// 7 gives "level_0007".
std::string FormatLevelName(int level);

// The end of a level reports the real seconds since its start, or -1 when there was none.
void LogLevelStart(int level, int game_mode);
// Sends two events, the completion and the service's own level-up, and then sets the user
// property.
void LogLevelComplete(int level, int game_mode);
// Pass std::nullopt when there is no position to report. The type of the first argument tells this
// overload from the one that takes a mode name.
void LogLevelFail(int level, std::optional<std::string_view> currentPosition, int game_mode);
// Does not touch the start time, so it can be called during a level without spoiling the play time
// reported at its end.
void LogLevelGoal(int level, int game_mode, std::string_view goalParam, int percent);

// The same three moments by the difficulty's name. They also set the user's status.
void LogLevelStart(std::string_view mode_name, int currentLevel, int maxLevelInCurrentMode);
// Takes the plain level number, since the mode's name already tells the difficulties apart.
void LogLevelComplete(std::string_view mode_name, int currentLevel, int maxLevelInCurrentMode);
void LogLevelFail(std::string_view mode_name, int currentLevel, int maxLevelInCurrentMode);

// The level is sent by its formatted name in all three video events.
void LogVideoShowStart(int level, std::string_view video_type, std::string_view screen_name,
                       std::string_view view_for_reason);
void LogVideoComplete(int level, std::string_view video_type, std::string_view screen_name,
                      std::string_view view_for_reason);
void LogVideoCancel(int level, std::string_view video_type, std::string_view screen_name,
                    std::string_view view_for_reason);
void LogShowFullScreenAds(std::string_view ads_type, std::string_view screen_name);

// The amount and the total are sent as given; nothing checks that one follows from the other.
void LogCoinChange(std::string_view coin_name, int coin_change_amount, int coin_total_after_change,
                   std::string_view coin_change_type);
void LogUpgrade(std::string_view player_id, std::string_view upgrade_name, float upgrade_value, int level);
void LogUserDead(std::string_view waveName, int currentLevel);
void LogPlayTime(std::string_view nameScene, float timer);
void LogFirstSessionTime(float timer);
// The id goes out as text, so 3 is sent as "3".
void LogClickNotication(int id, std::string_view content);
void LogLevelManagerDemo(int currentIndex, std::string_view nameOfLevelManager);

/// Clicks are not reported: this sends nothing.
inline void LogButtonClick(std::string_view /*screen_name*/, std::string_view /*button_name*/) {}

}  // namespace FirebaseLogger
