/*
 * Gives shared store keys, text forms and limits one spelling each, as compile-time constants that
 * hold no state. A store finds a value by the exact text of its key, so changing the text inside
 * the quotes cuts off what players have saved, while renaming the constant does not.
 * `ConvertPlayerPrefToSaveGame` looks up the same text in both of its stores, so a changed key
 * would also miss values not yet moved. Values kept in the same store need different texts.
 */
#pragma once

#include <string_view>

/// Store keys and fixed values that several parts of the game share.
namespace ExtendConstKey {

/// `Stars` is gold, and `AirCaft_XMas` the special event's aircraft.
enum class RewardType { Stars, Gems, NormalBox, EpicBox, SpinTicket, AirCaft_XMas, Modules };

inline constexpr int MAX_LEVEL = 50;
inline constexpr int REPEATING_ID = 99;
// 7 * 24 * 60 * 60 = 604800. In a 32-bit `int` one week still fits as milliseconds, but four do
// not: 2419200000 exceeds 2147483647.
inline constexpr int REPEATING_SCHEDULE = 604800;  // a week, in seconds
inline constexpr int NumberRewardNormalBox = 3;
inline constexpr int NumberRewardEpicBox = 6;
inline constexpr int MAX_SHOW_OFF_IAP_EACH = 5;
inline constexpr char SPECIAL_SPLITER = '_';

// The forms that `DateTime::ToRoundTrip` and `DateTime::ToPlainText` write.
inline constexpr std::string_view FMT = "O";
// Capital `MM` is the month and small `mm` the minutes, and `HH` runs from 00 to 23. With the
// largest unit first and fixed widths, comparing two such texts also compares their times.
inline constexpr std::string_view Format = "yyyy/MM/dd HH:mm:ss";

inline constexpr std::string_view keyTutorial = "TutorialLuckyWheel";
inline constexpr std::string_view BUY_GEM_DICTIONARY_ID = "GemDictionary";
inline constexpr std::string_view KEY_SPECIAL_EVENT_ITEM = "EventSpecialEventItem";
inline constexpr std::string_view KEY_TIME_EVENT = "OpenEventKey";
inline constexpr std::string_view KEY_CHECK_NEW_AIRCRAFT = "CheckOsprey";
inline constexpr std::string_view KEY_TIMES_PLAY_EVENT = "TimesPlayEvent";
inline constexpr std::string_view KEY_NEW_USER = "NEW_USER";
inline constexpr std::string_view KEY_2ND_PLAY = "2ND_PLAY";
inline constexpr std::string_view KEY_PREVIOUS_EVENT_RANK = "PreviousEventRank";
// A pattern and not a finished key: with 7 in place of `{0}` it reads `AircraftX_7_Show`. Used
// unfilled, it would give every aircraft the same key.
inline constexpr std::string_view KEY_AIRCRAFT_SHOW = "AircraftX_{0}_Show";
inline constexpr std::string_view TRIGGER_ACTIVE_AIRCRAFT = "Active";
inline constexpr std::string_view TRIGGER_INACTIVE_AIRCRAFT = "Inactive";
inline constexpr std::string_view RECOVERY_DOGTAG_FIXER = "RecoveryDogtagFixer";
inline constexpr std::string_view KEY_SELECT_SQUAD = "selected_squad";
inline constexpr std::string_view KEY_TOTAL_STAR_LV_REMAINNING = "LvStarRemaining";
inline constexpr std::string_view keyPrefTempPlane = "KeySavePlane";

// The keys behind `ClientDataCache`.
inline constexpr std::string_view kLevelHighestNormalMode = "LevelHighestNormal";
inline constexpr std::string_view kLevelHighestHardMode = "LevelHighestHard";
inline constexpr std::string_view kLevelHighestCrazyMode = "LevelHighestCrazy";
// The `OpenLevel` keys hold the level last started, the `LevelHighest` keys the highest unlocked.
// The stored text names the difficulty alone, so only the constant tells which of the two it is.
inline constexpr std::string_view kOpenLevelNormal = "KEY_NORMAL";
inline constexpr std::string_view kOpenLevelHard = "KEY_HARD";
inline constexpr std::string_view kOpenLevelCrazy = "KEY_CRAZY";
inline constexpr std::string_view kNumberStarNormal = "StarCountNormal";
inline constexpr std::string_view kNumberStarHard = "StarCountHard";
inline constexpr std::string_view kNumberStarCrazy = "StarCountCrazy";
inline constexpr std::string_view kAssaultACChosen = "AssaultACChosen";
inline constexpr std::string_view kBossACChosen = "BossACChosen";
// Holds two aircraft in one number: 37 stands for 3 and 7, so each must stay within 0 to 9.
// `kBossRandomAC` is packed alike.
inline constexpr std::string_view kAssaultRandomAC = "AssaultAircraftRandom";
inline constexpr std::string_view kBossRandomAC = "BossAircraftRandom";
inline constexpr std::string_view kAssaultWaveCleared = "AssaultCurrentWaveCleared";
inline constexpr std::string_view kBossDamageDealt = "InterceptCurrentDamage";
inline constexpr std::string_view kLastDateTimeInGame = "LastDateTimeInGame";
inline constexpr std::string_view kInitFirstQuest = "Init_First_Quest";
inline constexpr std::string_view kQuestLastTime = "QuestLastTime";
inline constexpr std::string_view kMenuAdvancedUpgradeFirstTime = "AdvancedUpgrade_First_Time";
inline constexpr std::string_view kFirstTimeFreeGems = "First_Time_Free_Gems";
inline constexpr std::string_view kActiveWatchAdsFree = "ActiveWatchAdsFree";
inline constexpr std::string_view kCheckShowAds = "Key_CheckShowAds";
inline constexpr std::string_view kRateStore = "Key_RateStore";
inline constexpr std::string_view kCheckOpenPopUpStarterPack = "Key_checkOpenPopUpStarerPack";
inline constexpr std::string_view kRandomPack = "Key_Random";
// `ClientDataCache` treats this value as an `int` but that of `kLastDaySaleGem` as a string. A key
// does not carry its type, so reader and writer must agree on it.
inline constexpr std::string_view kDay = "Key_Day";
inline constexpr std::string_view kDateTimeOpenStarterPack = "DateTimeOpenStarterPack";
inline constexpr std::string_view kLastDateTime = "LastDateTime";
inline constexpr std::string_view kResetTimeStarterPack = "TimeResetStarterPack";
inline constexpr std::string_view kLastDaySaleGem = "DaySaleGem";
inline constexpr std::string_view kCheckRepeating = "RepeatingKey";
inline constexpr std::string_view kFreeGiftWatchAdsTime = "FreeGift_WatchAds_Time";
inline constexpr std::string_view kFreeGiftGemGoldLeft = "FreeGift_Reward_Ads_Count_GemGold_Left";
inline constexpr std::string_view kFreeGiftNormalBoxLeft = "FreeGift_Reward_Ads_Count_NormalBox_Left";
inline constexpr std::string_view kFreeGiftEpicBoxLeft = "FreeGift_Reward_Ads_Count_EpicBox_Left";
// The `Left` and `Seen` counters are both plain `int` values under keys that differ in the last
// word alone, so a mix-up compiles and changes the wrong counter.
inline constexpr std::string_view kFreeGiftNormalBoxSeen = "FreeGift_Reward_Ads_Count_NormalBox_Seen";
inline constexpr std::string_view kFreeGiftEpicBoxSeen = "FreeGift_Reward_Ads_Count_EpicBox_Seen";
inline constexpr std::string_view kFreeGiftBoxType = "FreeGift_Box_Type";
inline constexpr std::string_view kSpecialEventName = "event_name";
inline constexpr std::string_view kSpecialEventCreatedTime = "event_created";
inline constexpr std::string_view kSpecialEventExpiredTime = "event_expired";
inline constexpr std::string_view kPassLv1 = "Key_PassLv1";
// The getter turns the stored number into a `bool` that is true at 0, so storing 1 makes it false.
inline constexpr std::string_view kFirstAchievementTut = "Key_FirstAchievement";

}  // namespace ExtendConstKey

/// Preference keys of the older level list.
namespace DataPlayerPrefs {

inline constexpr std::string_view KEY_TOP = "KeyTop";

}  // namespace DataPlayerPrefs
