/*
 * Fills a reward cell with an icon and an amount, then makes it visible.
 */
#include "Game/Rewards/Event/DetailEventItem.h"

#include <algorithm>

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

REGISTER_COMPONENT(DetailEventItem);

void DetailEventItem::Describe(Engine::Schema<DetailEventItem>& schema) {
  schema.Field("rewardedSprites", &DetailEventItem::rewardedSprites);
  schema.Field("iconReward", &DetailEventItem::iconReward);
  schema.Field("textValue", &DetailEventItem::textValue).Required();
}

void DetailEventItem::SetReward(ExtendConstKey::RewardType type, int value) {
  const int count = static_cast<int>(rewardedSprites.size());
  // Types beyond the list share its last sprite: with 4 sprites, type 6 shows index 3.
  if (count > 0 && iconReward) iconReward->SetSprite(rewardedSprites[std::min(static_cast<int>(type), count - 1)]);
  SetValue(value);
}

// Leaves the icon as it was, for callers that set only the amount.
void DetailEventItem::SetValue(int value) {
  textValue->SetNumber(value);
  Owner().SetActive(true);
}
