/*
 * Binds the track's structs to their data; a page must give its rewards and milestones, while
 * `starter` is not marked as required.
 */
#include "Game/Stages/Modes/ItemModeData.h"

#include "Engine/Scene/Describe.h"

void RewardAndMilestone::Describe(Engine::Schema<RewardAndMilestone>& schema) {
  schema.Field("starter", &RewardAndMilestone::starter);
  schema.Field("rewards", &RewardAndMilestone::rewards).Required();
  schema.Field("milestones", &RewardAndMilestone::milestones).Required();
}

void ItemModeData::Describe(Engine::Schema<ItemModeData>& schema) {
  schema.Field("allData", &ItemModeData::allData).Required();
}
