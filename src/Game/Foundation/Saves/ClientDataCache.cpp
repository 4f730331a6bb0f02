/*
 * Keeps the player's numbers, texts and dates in several stores behind plain getters and setters.
 * A call goes to a Stored or Cached object, which pairs a key with a Storage, and that is a pair
 * of functions into one store. Cached values stay in memory for the life of the process, so a
 * write to the same key that goes round this code is not seen once the value has been read. A key
 * has to keep its Storage, or values saved earlier are looked for in the wrong place.
 */
#include "Game/Foundation/Saves/ClientDataCache.h"

#include <fmt/format.h>

#include "Game/Foundation/Saves/AntiCheat.h"
#include "Game/Foundation/Saves/ConvertPlayerPrefToSaveGame.h"
#include "Game/Foundation/Saves/ExtendConstKey.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Storage/SaveStore.h"

namespace ClientDataCache {
namespace {

namespace Key = ExtendConstKey;
namespace Migrated = ConvertPlayerPrefToSaveGame;
namespace Preferences = Platform::Preferences;
namespace SaveStore = Platform::SaveStore;

// Texts are passed as views and returned as strings, while other types are passed as they are.
template <class T>
using Argument = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

/// One way of keeping a value.
template <class T>
struct Storage {
  // Plain function pointers, so both free functions and lambdas without captures fit, and the
  // tables below can be constexpr.
  T (*read)(std::string_view key, Argument<T> fallback);
  void (*write)(std::string_view key, Argument<T> value);
};

// The lambdas supply the third argument, for which the function pointers have no room.
constexpr Storage<int> kMigratedInt = {[](auto key, int fallback) { return Migrated::GetInt(key, fallback, true); },
                                       [](auto key, int value) { Migrated::SetInt(key, value, true); }};
// For numbers worth protecting: one whose checksum is wrong reads as 0, whatever the fallback is.
constexpr Storage<int> kGuardedInt = {AntiCheat::GetInt, AntiCheat::SetInt};
constexpr Storage<int> kPreferenceInt = {Preferences::GetInt, Preferences::SetInt};
constexpr Storage<std::string> kMigratedText = {Migrated::GetString, Migrated::SetString};
constexpr Storage<std::string> kPreferenceText = {Preferences::GetString, Preferences::SetString};
// Goes straight to the save store, with neither a checksum nor the migration layer in between.
constexpr Storage<std::string> kSavedText = {
    [](auto key, auto fallback) { return SaveStore::Load(key, std::string(fallback)); },
    [](auto key, auto value) { SaveStore::Save(key, value); }};

/// A value that is read from its store every time.
template <class T>
struct Stored {
  T Get() const { return storage.read(key, fallback); }
  void Set(Argument<T> value) const { storage.write(key, value); }

  Storage<T> storage;
  std::string_view key;
  Argument<T> fallback = {};
};

/// A value that is kept once read. A negative number and an empty text stand for "not read yet".
template <class T>
class Cached {
 public:
  Cached(Storage<T> storage, std::string_view key, Argument<T> fallback = {}) : stored_{storage, key, fallback} {
    // 0 is a real value, so "not read yet" needs a negative number. A text starts out empty and
    // needs no mark.
    if constexpr (kIsNumber) value_ = -1;
  }

  bool IsKnown() const {
    // A store that really holds a negative number or an empty text is therefore read again on
    // every Get.
    if constexpr (kIsNumber) {
      return value_ >= 0;
    } else {
      return !value_.empty();
    }
  }

  T Get() { return Get(stored_.fallback); }

  // The fallback counts until a usable value is known. After that the kept value wins, even when a
  // later call passes another fallback.
  T Get(Argument<T> fallback) {
    if (!IsKnown()) value_ = stored_.storage.read(stored_.key, fallback);
    return value_;
  }

  void Set(Argument<T> value) {
    // An unchanged number is not written again. That includes one that came from the fallback:
    // with nothing saved, Get gives 1 for a highest level, and a Set of 1 leaves the store without
    // the key. Texts are written every time.
    if (kIsNumber && value == value_) return;
    value_ = value;
    stored_.Set(value);
  }

 private:
  static constexpr bool kIsNumber = std::is_same_v<T, int>;

  Stored<T> stored_;
  T value_;
};

// With nothing saved, the highest level in all three modes is 1, while the open levels and star
// counts below start at 0.
Cached<int> levelHighestNormalMode{kMigratedInt, Key::kLevelHighestNormalMode, 1};
Cached<int> levelHighestHardMode{kMigratedInt, Key::kLevelHighestHardMode, 1};
Cached<int> levelHighestCrazyMode{kMigratedInt, Key::kLevelHighestCrazyMode, 1};
Cached<int> openLevelNormal{kMigratedInt, Key::kOpenLevelNormal};
Cached<int> openLevelHard{kMigratedInt, Key::kOpenLevelHard};
Cached<int> openLevelCrazy{kMigratedInt, Key::kOpenLevelCrazy};
Cached<int> numberStarNormal{kMigratedInt, Key::kNumberStarNormal};
Cached<int> numberStarHard{kMigratedInt, Key::kNumberStarHard};
Cached<int> numberStarCrazy{kMigratedInt, Key::kNumberStarCrazy};
Cached<int> assaultACChosen{kGuardedInt, Key::kAssaultACChosen};
Cached<int> bossACChosen{kGuardedInt, Key::kBossACChosen};
// The 23 answers for a number that was never saved. One with a wrong checksum still reads as 0.
Cached<int> assaultRandomAC{kGuardedInt, Key::kAssaultRandomAC, 23};
Cached<int> bossRandomAC{kGuardedInt, Key::kBossRandomAC, 23};
Cached<int> assaultWaveCleared{kGuardedInt, Key::kAssaultWaveCleared};
Cached<int> bossDamageDealt{kGuardedInt, Key::kBossDamageDealt};
Cached<std::string> lastDateTimeInGame{kMigratedText, Key::kLastDateTimeInGame};
Cached<int> keySavePlane{kMigratedInt, Key::keyPrefTempPlane};
Cached<int> initFirstQuest{kMigratedInt, Key::kInitFirstQuest};
Cached<std::string> questLastTime{kPreferenceText, Key::kQuestLastTime};
// Stored and not Cached, so a change that other code makes to the key shows at the next read.
Stored<int> menuAdvancedUpgradeFirstTime{kPreferenceInt, Key::kMenuAdvancedUpgradeFirstTime};
Stored<int> firstTimeFreeGems{kPreferenceInt, Key::kFirstTimeFreeGems};
Stored<int> activeWatchAdsFree{kMigratedInt, Key::kActiveWatchAdsFree};
Stored<int> checkShowAds{kMigratedInt, Key::kCheckShowAds};
Stored<int> rateStore{kMigratedInt, Key::kRateStore};
Stored<int> checkOpenPopUpStarterPack{kMigratedInt, Key::kCheckOpenPopUpStarterPack};
Stored<int> randomPack{kMigratedInt, Key::kRandomPack};
Stored<int> day{kMigratedInt, Key::kDay};
Stored<std::string> dateTimeOpenStarterPack{kMigratedText, Key::kDateTimeOpenStarterPack};
Stored<std::string> lastDateTime{kMigratedText, Key::kLastDateTime};
Stored<std::string> resetTimeStarterPack{kMigratedText, Key::kResetTimeStarterPack};
Cached<std::string> lastDaySaleGem{kSavedText, Key::kLastDaySaleGem};
// -1 marks a number that was never saved and keeps it apart from a saved 0. In a Cached it would
// mean "not read yet".
Stored<int> checkRepeating{kPreferenceInt, Key::kCheckRepeating, -1};
Cached<std::string> freeGiftWatchAdsTime{kPreferenceText, Key::kFreeGiftWatchAdsTime};
Cached<int> freeGiftGemGoldLeft{kPreferenceInt, Key::kFreeGiftGemGoldLeft};
Cached<int> freeGiftNormalBoxLeft{kPreferenceInt, Key::kFreeGiftNormalBoxLeft};
Cached<int> freeGiftEpicBoxLeft{kPreferenceInt, Key::kFreeGiftEpicBoxLeft};
Cached<int> freeGiftNormalBoxSeen{kPreferenceInt, Key::kFreeGiftNormalBoxSeen};
Cached<int> freeGiftEpicBoxSeen{kPreferenceInt, Key::kFreeGiftEpicBoxSeen};
Cached<int> freeGiftBoxType{kPreferenceInt, Key::kFreeGiftBoxType};
Stored<std::string> specialEventName{kPreferenceText, Key::kSpecialEventName, "default"};
// The fallback is left out here because TotalStarRemaining passes one of its own.
Cached<int> totalStarRemaining{kMigratedInt, Key::KEY_TOTAL_STAR_LV_REMAINNING};

// Mode 0 is normal, 1 is hard and any other number, negative ones included, is crazy. The
// reference leads to the same object that the named accessors use, so both ways see one value.
Cached<int>& HighestOf(int mode) {
  return mode == 0 ? levelHighestNormalMode : mode == 1 ? levelHighestHardMode : levelHighestCrazyMode;
}

// Maps the modes in the same way as HighestOf. A new mode has to be added to both.
Cached<int>& OpenOf(int mode) { return mode == 0 ? openLevelNormal : mode == 1 ? openLevelHard : openLevelCrazy; }

}  // namespace

int LevelHighestNormalMode() { return levelHighestNormalMode.Get(); }
// Stores what it is given, a lower level too. A caller that wants the maximum has to compare
// first.
void SetLevelHighestNormalMode(int value) { levelHighestNormalMode.Set(value); }

int LevelHighestHardMode() { return levelHighestHardMode.Get(); }
void SetLevelHighestHardMode(int value) { levelHighestHardMode.Set(value); }

int LevelHighestCrazyMode() { return levelHighestCrazyMode.Get(); }
void SetLevelHighestCrazyMode(int value) { levelHighestCrazyMode.Set(value); }

int OpenLevelNormal() { return openLevelNormal.Get(); }
void SetOpenLevelNormal(int value) { openLevelNormal.Set(value); }

int OpenLevelHard() { return openLevelHard.Get(); }
void SetOpenLevelHard(int value) { openLevelHard.Set(value); }

int OpenLevelCrazy() { return openLevelCrazy.Get(); }
void SetOpenLevelCrazy(int value) { openLevelCrazy.Set(value); }

int NumberStarNormal() { return numberStarNormal.Get(); }
// A total of its own: SetLevelStarCountXY does not add to it, so a caller that changes a level's
// stars has to update this as well.
void SetNumberStarNormal(int value) { numberStarNormal.Set(value); }

int NumberStarHard() { return numberStarHard.Get(); }
void SetNumberStarHard(int value) { numberStarHard.Set(value); }

int NumberStarCrazy() { return numberStarCrazy.Get(); }
void SetNumberStarCrazy(int value) { numberStarCrazy.Set(value); }

int AssaultACChosen() { return assaultACChosen.Get(); }
void SetAssaultACChosen(int value) { assaultACChosen.Set(value); }

int BossACChosen() { return bossACChosen.Get(); }
void SetBossACChosen(int value) { bossACChosen.Set(value); }

int AssaultRandomAC() { return assaultRandomAC.Get(); }
void SetAssaultRandomAC(int value) { assaultRandomAC.Set(value); }

int BossRandomAC() { return bossRandomAC.Get(); }
void SetBossRandomAC(int value) { bossRandomAC.Set(value); }

int AssaultWaveCleared() { return assaultWaveCleared.Get(); }
void SetAssaultWaveCleared(int value) { assaultWaveCleared.Set(value); }

int BossDamageDealt() { return bossDamageDealt.Get(); }
void SetBossDamageDealt(int value) { bossDamageDealt.Set(value); }

std::string LastDateTimeInGame() { return lastDateTimeInGame.Get(); }
// An empty text is written to the store but counts as not read, so the next Get goes back to the
// store.
void SetLastDateTimeInGame(std::string_view value) { lastDateTimeInGame.Set(value); }

int KeySavePlane() { return keySavePlane.Get(); }
void SetKeySavePlane(int value) { keySavePlane.Set(value); }

int InitFirstQuest() { return initFirstQuest.Get(); }
void SetInitFirstQuest(int value) { initFirstQuest.Set(value); }

std::string QuestLastTime() { return questLastTime.Get(); }
void SetQuestLastTime(std::string_view value) { questLastTime.Set(value); }

int Menu_AdvancedUpgrade_First_Time() { return menuAdvancedUpgradeFirstTime.Get(); }
void SetMenu_AdvancedUpgrade_First_Time(int value) { menuAdvancedUpgradeFirstTime.Set(value); }

int First_Time_Free_Gems() { return firstTimeFreeGems.Get(); }
void SetFirst_Time_Free_Gems(int value) { firstTimeFreeGems.Set(value); }

int ActiveWatchAdsFree() { return activeWatchAdsFree.Get(); }
void SetActiveWatchAdsFree(int value) { activeWatchAdsFree.Set(value); }

int CheckShowAds() { return checkShowAds.Get(); }
void SetCheckShowAds(int value) { checkShowAds.Set(value); }

int RateStore() { return rateStore.Get(); }
void SetRateStore(int value) { rateStore.Set(value); }

int CheckOpenPopUpStarterPack() { return checkOpenPopUpStarterPack.Get(); }
void SetCheckOpenPopUpStarterPack(int value) { checkOpenPopUpStarterPack.Set(value); }

int RandomPack() { return randomPack.Get(); }
void SetRandomPack(int value) { randomPack.Set(value); }

int Day() { return day.Get(); }
void SetDay(int value) { day.Set(value); }

std::string DateTimeOpenStarterPack() { return dateTimeOpenStarterPack.Get(); }
void SetDateTimeOpenStarterPack(std::string_view value) { dateTimeOpenStarterPack.Set(value); }

std::string LastDateTime() { return lastDateTime.Get(); }
void SetLastDateTime(std::string_view value) { lastDateTime.Set(value); }

std::string ResetTimeStarterPack() { return resetTimeStarterPack.Get(); }
void SetResetTimeStarterPack(std::string_view value) { resetTimeStarterPack.Set(value); }

std::string LastDaySaleGem() { return lastDaySaleGem.Get(); }
void SetLastDaySaleGem(std::string_view value) { lastDaySaleGem.Set(value); }

int CheckRepeating() { return checkRepeating.Get(); }
void SetCheckRepeating(int value) { checkRepeating.Set(value); }

std::string FreeGift_WatchAds_Time() { return freeGiftWatchAdsTime.Get(); }
void SetFreeGift_WatchAds_Time(std::string_view value) { freeGiftWatchAdsTime.Set(value); }

int FreeGift_Reward_Ads_Count_GemGold_Left() { return freeGiftGemGoldLeft.Get(); }
void SetFreeGift_Reward_Ads_Count_GemGold_Left(int value) { freeGiftGemGoldLeft.Set(value); }

int FreeGift_Reward_Ads_Count_NormalBox_Left() { return freeGiftNormalBoxLeft.Get(); }
void SetFreeGift_Reward_Ads_Count_NormalBox_Left(int value) { freeGiftNormalBoxLeft.Set(value); }

int FreeGift_Reward_Ads_Count_EpicBox_Left() { return freeGiftEpicBoxLeft.Get(); }
void SetFreeGift_Reward_Ads_Count_EpicBox_Left(int value) { freeGiftEpicBoxLeft.Set(value); }

int FreeGift_Reward_Ads_Count_NormalBox_Seen() { return freeGiftNormalBoxSeen.Get(); }
void SetFreeGift_Reward_Ads_Count_NormalBox_Seen(int value) { freeGiftNormalBoxSeen.Set(value); }

int FreeGift_Reward_Ads_Count_EpicBox_Seen() { return freeGiftEpicBoxSeen.Get(); }
void SetFreeGift_Reward_Ads_Count_EpicBox_Seen(int value) { freeGiftEpicBoxSeen.Set(value); }

int FreeGift_Box_Type() { return freeGiftBoxType.Get(); }
void SetFreeGift_Box_Type(int value) { freeGiftBoxType.Set(value); }

std::string Special_Event_Name() { return specialEventName.Get(); }
void SetSpecial_Event_Name(std::string_view value) { specialEventName.Set(value); }

// The event's two dates have no Storage table. They use the save store directly and are read on
// every call.
Engine::DateTime Special_Event_Created_Time() {
  return SaveStore::Load<Engine::DateTime>(Key::kSpecialEventCreatedTime);
}
void SetSpecial_Event_Created_Time(Engine::DateTime value) { SaveStore::Save(Key::kSpecialEventCreatedTime, value); }

Engine::DateTime Special_Event_Expired_Time() {
  return SaveStore::Load<Engine::DateTime>(Key::kSpecialEventExpiredTime);
}
void SetSpecial_Event_Expired_Time(Engine::DateTime value) { SaveStore::Save(Key::kSpecialEventExpiredTime, value); }

int LevelHighest(int mode) { return HighestOf(mode).Get(); }
// The same value as the setter named after the mode: mode 1 here is SetLevelHighestHardMode.
void SetLevelHighest(int mode, int level) { HighestOf(mode).Set(level); }

int OpenLevel(int mode) { return OpenOf(mode).Get(); }
// Called when a campaign level is loaded, with the mode and level chosen in the menu.
void SetOpenLevel(int mode, int level) { OpenOf(mode).Set(level); }

// Level 7 in mode 1 gives "Level.007.1.StarsCount". The text is the save key itself, so another
// format would lose sight of the counts already saved. Three digits are the least, and level 1000
// is written in full.
std::string GenKeyLevelStarCountXY(int number, int mode) {
  return fmt::format("Level.{:03}.{}.StarsCount", number, mode);
}

// Not cached: the key is built and the store read on each call, and a level without a count has 0
// stars.
int GetLevelStarCountXY(int number, int mode) { return kMigratedInt.read(GenKeyLevelStarCountXY(number, mode), 0); }

void SetLevelStarCountXY(int number, int mode, int value) {
  kMigratedInt.write(GenKeyLevelStarCountXY(number, mode), value);
}

// Follows the menu's current choice, so the answer changes as soon as openLevel or modePlay does.
int LevelStarCountConst() { return GetLevelStarCountXY(ShowPopUpChoose::openLevel, ShowPopUpChoose::modePlay); }

// Has no mode in its key, so "Level.007.StarsCount" is a different entry from the ones that
// SetLevelStarCountXY writes.
int GetLevelStarCountX(int number) { return kMigratedInt.read(fmt::format("Level.{:03}.StarsCount", number), 0); }

// Levels count from 1 and these keys from 0, so level 1 is read from "Score0".
int GetScoreX(int number) { return kMigratedInt.read(fmt::format("Score{}", number - 1), 0); }

int TotalStarLevel() { return NumberStarNormal() + NumberStarHard() + NumberStarCrazy(); }

// Until a number has been saved, all earned stars count as remaining. With 12 stars in total the
// first call gives 12 and keeps it, so stars earned later do not raise it by themselves. They have
// to be added through the setter.
int TotalStarRemaining() { return totalStarRemaining.Get(TotalStarLevel()); }
// A 0 is a known value, so a player who has spent every star does not get the total back.
void SetTotalStarRemaining(int value) { totalStarRemaining.Set(value); }

void SetPassLv1(int value) { kMigratedInt.write(Key::kPassLv1, value); }

// The getter turns the stored number round: it is true while the number is 0, and
// SetFirstAchievementTut(1) makes it false.
bool FirstAchievementTut() { return Preferences::GetInt(Key::kFirstAchievementTut) == 0; }
void SetFirstAchievementTut(int value) { Preferences::SetInt(Key::kFirstAchievementTut, value); }

// The id is the whole save key, without a prefix, so it must differ from every other key in the
// save store. An id that was never saved gives an empty text.
std::string GetLastTimeWithId(std::string_view id) { return kSavedText.read(id, ""); }
void SetLastTimeWithId(std::string_view id, std::string_view value) { kSavedText.write(id, value); }

}  // namespace ClientDataCache
