#pragma once

#include <string>
#include <vector>

#include "Game/Foundation/Tables/Sheet.h"

/// A ladder of targets and rewards, by `AchievementType`. The currency that it does not pay is -1.
struct AchievementSheet : Sheet<AchievementSheet> {
  static void Describe(Engine::Schema<AchievementSheet>& schema);

  int numberOrder = 0;
  std::string nameOfAchievement;
  int startNumberOfMissionToAchieve = 0;
  int amountOfNextAchievement = 0;
  int maxOfNumberMission = 0;
  int rewardStar = 0;  // gold
  int reward = 0;      // gems
  int amountOfNextReward = 0;
  std::string key;
};

/// A daily quest, by `DailyQuestType`. It pays its gems, or its gold when it has none.
struct DailyQuestSheet : Sheet<DailyQuestSheet> {
  static void Describe(Engine::Schema<DailyQuestSheet>& schema);

  int orderNumber = 0;
  std::string name;
  std::string description;
  int starReward = 0;  // gold
  int gemReward = 0;
  int questTarget = 0;
  std::string key;
};

/// The limits of the special event's drops, by mode: campaign, assault, intercept.
struct EventModeConfigSheet : Sheet<EventModeConfigSheet> {
  static void Describe(Engine::Schema<EventModeConfigSheet>& schema);

  int mode = 0;
  int maxLevel = 0;
  int maxLevelNerf = 0;
  int maxDay = 0;
  int itemDrop = 0;
};

/// A milestone of the special event.
struct EventRewardItemConfigSheet : Sheet<EventRewardItemConfigSheet> {
  static void Describe(Engine::Schema<EventRewardItemConfigSheet>& schema);

  int id_item = 0;
  int point = 0;  // event items needed
  std::string prizeName;
  int number = 0;
};

/// What a kind of lucky box can hold. The lists have one entry for each of aircraft 6 to 9.
struct LuckyBoxSheet : Sheet<LuckyBoxSheet> {
  static void Describe(Engine::Schema<LuckyBoxSheet>& schema);

  int numberOfder = 0;
  std::string kindOfLuckyBox;
  int minGold = 0;
  int maxGold = 0;
  int minGem = 0;
  int maxGem = 0;
  int minModule = 0;
  int maxModule = 0;
  int percentageTicket = 0;
  int minTicket = 0;
  int maxTicket = 0;
  std::vector<int> percentageCraftAircraftX;
  std::vector<int> minCraftAircraftX;
  std::vector<int> maxCraftAircraftX;
  std::vector<int> percentageCraftWingmanX;
  std::vector<int> minCraftWingmanX;
  std::vector<int> maxCraftWingmanX;
};

/// A slot of the lucky wheel.
struct SpinSheet : Sheet<SpinSheet> {
  static void Describe(Engine::Schema<SpinSheet>& schema);

  int numberOrder = 0;
  std::string name;
  int numberOfItem = 0;
  int ratioOfItem = 0;  // its weight in the draw
};

/// What a star chest holds.
struct StarChestRewardSheet : Sheet<StarChestRewardSheet> {
  static void Describe(Engine::Schema<StarChestRewardSheet>& schema);

  int id_item = 0;
  int goldNumber = 0;
  int gem = 0;
  int module = 0;
};

/// The odds and amounts of a free gift.
struct FreeGiftSheet : Sheet<FreeGiftSheet> {
  static void Describe(Engine::Schema<FreeGiftSheet>& schema);

  int numberOrder = 0;
  int ratioGold = 0;
  int minGold = 0;
  int maxGold = 0;
  int ratioGem = 0;
  int minGem = 0;
  int maxGem = 0;
};

/// The daily limits and prices of the supplies. Only row 0 is read.
struct SupplyFreeGiftChestSheet : Sheet<SupplyFreeGiftChestSheet> {
  static void Describe(Engine::Schema<SupplyFreeGiftChestSheet>& schema);

  int numberOrder = 0;
  int numberAdsGemGoldADay = 0;
  int numberAdsNormalBoxADay = 0;
  int numberAd2OpenNormalBox = 0;
  int numberAdsEpicBoxADay = 0;
  int numberAd2OpenEpicBox = 0;
  int gemToBuyNormalBox = 0;
  int gemToBuyEpicBox = 0;
  int goldToBuyTicket = 0;
};
