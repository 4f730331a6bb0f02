#pragma once

#include <string>
#include <string_view>

#include "Engine/Time/DateTime.h"

/// The saved progress and flags that many screens share. Setters write at once. Many values are read only once in a
/// process, so a change made to a store behind these functions shows at the next launch.
namespace ClientDataCache {

// The campaign: the highest level unlocked, and the level last started.
int LevelHighestNormalMode();
void SetLevelHighestNormalMode(int value);
int LevelHighestHardMode();
void SetLevelHighestHardMode(int value);
int LevelHighestCrazyMode();
void SetLevelHighestCrazyMode(int value);
int OpenLevelNormal();
void SetOpenLevelNormal(int value);
int OpenLevelHard();
void SetOpenLevelHard(int value);
int OpenLevelCrazy();
void SetOpenLevelCrazy(int value);

// Star totals that earlier versions saved.
int NumberStarNormal();
void SetNumberStarNormal(int value);
int NumberStarHard();
void SetNumberStarHard(int value);
int NumberStarCrazy();
void SetNumberStarCrazy(int value);

// Today's assault and intercept: the aircraft slots used, the two aircraft drawn (as tens and units), and the records.
int AssaultACChosen();
void SetAssaultACChosen(int value);
int BossACChosen();
void SetBossACChosen(int value);
int AssaultRandomAC();
void SetAssaultRandomAC(int value);
int BossRandomAC();
void SetBossRandomAC(int value);
int AssaultWaveCleared();
void SetAssaultWaveCleared(int value);
int BossDamageDealt();
void SetBossDamageDealt(int value);
std::string LastDateTimeInGame();
void SetLastDateTimeInGame(std::string_view value);

// The hangar, quests and first-time hints.
int KeySavePlane();
void SetKeySavePlane(int value);
int InitFirstQuest();
void SetInitFirstQuest(int value);
std::string QuestLastTime();
void SetQuestLastTime(std::string_view value);
int Menu_AdvancedUpgrade_First_Time();
void SetMenu_AdvancedUpgrade_First_Time(int value);
int First_Time_Free_Gems();
void SetFirst_Time_Free_Gems(int value);

// Ads, rating and offers.
int ActiveWatchAdsFree();
void SetActiveWatchAdsFree(int value);
int CheckShowAds();
void SetCheckShowAds(int value);
int RateStore();
void SetRateStore(int value);
int CheckOpenPopUpStarterPack();
void SetCheckOpenPopUpStarterPack(int value);
int RandomPack();
void SetRandomPack(int value);
int Day();
void SetDay(int value);
std::string DateTimeOpenStarterPack();
void SetDateTimeOpenStarterPack(std::string_view value);
std::string LastDateTime();
void SetLastDateTime(std::string_view value);
std::string ResetTimeStarterPack();
void SetResetTimeStarterPack(std::string_view value);
std::string LastDaySaleGem();
void SetLastDaySaleGem(std::string_view value);
int CheckRepeating();
void SetCheckRepeating(int value);

// Free gifts for watching ads.
std::string FreeGift_WatchAds_Time();
void SetFreeGift_WatchAds_Time(std::string_view value);
int FreeGift_Reward_Ads_Count_GemGold_Left();
void SetFreeGift_Reward_Ads_Count_GemGold_Left(int value);
int FreeGift_Reward_Ads_Count_NormalBox_Left();
void SetFreeGift_Reward_Ads_Count_NormalBox_Left(int value);
int FreeGift_Reward_Ads_Count_EpicBox_Left();
void SetFreeGift_Reward_Ads_Count_EpicBox_Left(int value);
int FreeGift_Reward_Ads_Count_NormalBox_Seen();
void SetFreeGift_Reward_Ads_Count_NormalBox_Seen(int value);
int FreeGift_Reward_Ads_Count_EpicBox_Seen();
void SetFreeGift_Reward_Ads_Count_EpicBox_Seen(int value);
int FreeGift_Box_Type();
void SetFreeGift_Box_Type(int value);

// The special event.
std::string Special_Event_Name();
void SetSpecial_Event_Name(std::string_view value);
Engine::DateTime Special_Event_Created_Time();
void SetSpecial_Event_Created_Time(Engine::DateTime value);
Engine::DateTime Special_Event_Expired_Time();
void SetSpecial_Event_Expired_Time(Engine::DateTime value);

// The campaign's values by difficulty: 0 is Normal, 1 is Hard, and any other is Crazy.
int LevelHighest(int mode);
void SetLevelHighest(int mode, int level);
int OpenLevel(int mode);
void SetOpenLevel(int mode, int level);

// A level's result code in one difficulty; 0 until it has been cleared.
std::string GenKeyLevelStarCountXY(int number, int mode);
int GetLevelStarCountXY(int number, int mode);
void SetLevelStarCountXY(int number, int mode, int value);
/// That of the level and difficulty being played.
int LevelStarCountConst();
// What the older level buttons show.
int GetLevelStarCountX(int number);
int GetScoreX(int number);

int TotalStarLevel();
/// The level stars that count toward the star chest.
int TotalStarRemaining();
void SetTotalStarRemaining(int value);

void SetPassLv1(int value);
/// True while the stored number is 0.
bool FirstAchievementTut();
void SetFirstAchievementTut(int value);

/// A countdown's start, under a key of the caller's.
std::string GetLastTimeWithId(std::string_view id);
void SetLastTimeWithId(std::string_view id, std::string_view value);

}  // namespace ClientDataCache
