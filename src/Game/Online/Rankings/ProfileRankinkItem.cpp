/*
 * Supplies the profile card with the record at the static index stItem of the shared ranking list.
 */
#include "Game/Online/Rankings/ProfileRankinkItem.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Online/Rankings/DataLeaderboardSrc.h"

REGISTER_COMPONENT(ProfileRankinkItem);

void ProfileRankinkItem::Describe(Engine::Schema<ProfileRankinkItem>& schema) { DescribeCard(schema); }

std::optional<CardRecord> ProfileRankinkItem::Chosen() const {
  const auto& list = DataLeaderboardSrc::listRank;
  // With five rows, 0 to 4 pass, while -1, 5 or an absent list gives no card.
  if (!list || stItem < 0 || stItem >= std::ssize(*list)) return std::nullopt;
  return CardRecord::Of((*list)[stItem]);
}
