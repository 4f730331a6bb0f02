/*
 * Binds the named fields of the reward tables to the members of their row records. A `Describe`
 * moves no data itself: it gives the schema pairs of name and member, through which rows are
 * filled. The filled rows then sit in the map of `Sheet`, under the value of their first field,
 * and callers reach them by `Get`, `GetClamped` or `GetDictionary`. `GetClamped` counts on keys
 * that run from 0 without gaps: five rows keyed 0 to 4 turn a request for 9 into row 4.
 */
#include "Game/Foundation/Tables/RewardSheets.h"

#include "Engine/Core/Schema.h"

// Rows are found by `numberOrder`, the first field. The text in `key` is ordinary row data and
// plays no part in `Get`.
void AchievementSheet::Describe(Engine::Schema<AchievementSheet>& schema) {
  schema.Field("numberOrder", &AchievementSheet::numberOrder);
  schema.Field("nameOfAchievement", &AchievementSheet::nameOfAchievement);
  schema.Field("startNumberOfMissionToAchieve", &AchievementSheet::startNumberOfMissionToAchieve);
  schema.Field("amountOfNextAchievement", &AchievementSheet::amountOfNextAchievement);
  schema.Field("maxOfNumberMission", &AchievementSheet::maxOfNumberMission);
  schema.Field("rewardStar", &AchievementSheet::rewardStar);
  schema.Field("reward", &AchievementSheet::reward);
  schema.Field("amountOfNextReward", &AchievementSheet::amountOfNextReward);
  schema.Field("key", &AchievementSheet::key);
}

// The strings are separate from the members' names, so renaming a member alone leaves the name
// that the schema knows unchanged.
void DailyQuestSheet::Describe(Engine::Schema<DailyQuestSheet>& schema) {
  schema.Field("orderNumber", &DailyQuestSheet::orderNumber);
  schema.Field("name", &DailyQuestSheet::name);
  schema.Field("description", &DailyQuestSheet::description);
  schema.Field("starReward", &DailyQuestSheet::starReward);
  schema.Field("gemReward", &DailyQuestSheet::gemReward);
  schema.Field("questTarget", &DailyQuestSheet::questTarget);
  schema.Field("key", &DailyQuestSheet::key);
}

// `mode` comes first and so is the key. The map holds one row for a key, which leaves room for a
// single set of limits a mode.
void EventModeConfigSheet::Describe(Engine::Schema<EventModeConfigSheet>& schema) {
  schema.Field("mode", &EventModeConfigSheet::mode);
  schema.Field("maxLevel", &EventModeConfigSheet::maxLevel);
  schema.Field("maxLevelNerf", &EventModeConfigSheet::maxLevelNerf);
  schema.Field("maxDay", &EventModeConfigSheet::maxDay);
  schema.Field("itemDrop", &EventModeConfigSheet::itemDrop);
}

// The key is `id_item`, not `point`. Finding the milestone for a number of points therefore means
// walking `GetDictionary`, which goes in rising order of `id_item`, whatever the order of the
// points.
void EventRewardItemConfigSheet::Describe(Engine::Schema<EventRewardItemConfigSheet>& schema) {
  schema.Field("id_item", &EventRewardItemConfigSheet::id_item);
  schema.Field("point", &EventRewardItemConfigSheet::point);
  schema.Field("prizeName", &EventRewardItemConfigSheet::prizeName);
  schema.Field("number", &EventRewardItemConfigSheet::number);
}

// The percentage, minimum and maximum lists for aircraft and wingmen run in parallel, so the data
// has to give all six the same four entries. The scalar amounts above them apply to the box as a
// whole.
void LuckyBoxSheet::Describe(Engine::Schema<LuckyBoxSheet>& schema) {
  schema.Field("numberOfder", &LuckyBoxSheet::numberOfder);
  schema.Field("kindOfLuckyBox", &LuckyBoxSheet::kindOfLuckyBox);
  schema.Field("minGold", &LuckyBoxSheet::minGold);
  schema.Field("maxGold", &LuckyBoxSheet::maxGold);
  schema.Field("minGem", &LuckyBoxSheet::minGem);
  schema.Field("maxGem", &LuckyBoxSheet::maxGem);
  schema.Field("minModule", &LuckyBoxSheet::minModule);
  schema.Field("maxModule", &LuckyBoxSheet::maxModule);
  schema.Field("percentageTicket", &LuckyBoxSheet::percentageTicket);
  schema.Field("minTicket", &LuckyBoxSheet::minTicket);
  schema.Field("maxTicket", &LuckyBoxSheet::maxTicket);
  schema.Field("percentageCraftAircraftX", &LuckyBoxSheet::percentageCraftAircraftX);
  schema.Field("minCraftAircraftX", &LuckyBoxSheet::minCraftAircraftX);
  schema.Field("maxCraftAircraftX", &LuckyBoxSheet::maxCraftAircraftX);
  schema.Field("percentageCraftWingmanX", &LuckyBoxSheet::percentageCraftWingmanX);
  schema.Field("minCraftWingmanX", &LuckyBoxSheet::minCraftWingmanX);
  schema.Field("maxCraftWingmanX", &LuckyBoxSheet::maxCraftWingmanX);
}

// `ratioOfItem` is a weight and need not add up to 100 over the slots: with weights 1, 1 and 2,
// the last slot has half the chance.
void SpinSheet::Describe(Engine::Schema<SpinSheet>& schema) {
  schema.Field("numberOrder", &SpinSheet::numberOrder);
  schema.Field("name", &SpinSheet::name);
  schema.Field("numberOfItem", &SpinSheet::numberOfItem);
  schema.Field("ratioOfItem", &SpinSheet::ratioOfItem);
}

void StarChestRewardSheet::Describe(Engine::Schema<StarChestRewardSheet>& schema) {
  schema.Field("id_item", &StarChestRewardSheet::id_item);
  schema.Field("goldNumber", &StarChestRewardSheet::goldNumber);
  schema.Field("gem", &StarChestRewardSheet::gem);
  schema.Field("module", &StarChestRewardSheet::module);
}

// The bounds are bound as independent numbers, so keeping each minimum at or below its maximum is
// up to the data.
void FreeGiftSheet::Describe(Engine::Schema<FreeGiftSheet>& schema) {
  schema.Field("numberOrder", &FreeGiftSheet::numberOrder);
  schema.Field("ratioGold", &FreeGiftSheet::ratioGold);
  schema.Field("minGold", &FreeGiftSheet::minGold);
  schema.Field("maxGold", &FreeGiftSheet::maxGold);
  schema.Field("ratioGem", &FreeGiftSheet::ratioGem);
  schema.Field("minGem", &FreeGiftSheet::minGem);
  schema.Field("maxGem", &FreeGiftSheet::maxGem);
}

// The row that matters is the one whose `numberOrder` is 0. Without it, `Get(0)` throws instead of
// giving the zeros that the members start with.
void SupplyFreeGiftChestSheet::Describe(Engine::Schema<SupplyFreeGiftChestSheet>& schema) {
  schema.Field("numberOrder", &SupplyFreeGiftChestSheet::numberOrder);
  schema.Field("numberAdsGemGoldADay", &SupplyFreeGiftChestSheet::numberAdsGemGoldADay);
  schema.Field("numberAdsNormalBoxADay", &SupplyFreeGiftChestSheet::numberAdsNormalBoxADay);
  schema.Field("numberAd2OpenNormalBox", &SupplyFreeGiftChestSheet::numberAd2OpenNormalBox);
  schema.Field("numberAdsEpicBoxADay", &SupplyFreeGiftChestSheet::numberAdsEpicBoxADay);
  schema.Field("numberAd2OpenEpicBox", &SupplyFreeGiftChestSheet::numberAd2OpenEpicBox);
  schema.Field("gemToBuyNormalBox", &SupplyFreeGiftChestSheet::gemToBuyNormalBox);
  schema.Field("gemToBuyEpicBox", &SupplyFreeGiftChestSheet::gemToBuyEpicBox);
  schema.Field("goldToBuyTicket", &SupplyFreeGiftChestSheet::goldToBuyTicket);
}
