/*
 * Supplies the shared card with the leaderboard record at stItem, which must be set before the
 * card is enabled because ProfileCard asks for it then.
 */
#include "Game/Online/Profile/ProfileRankinkItem.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Online/Rankings/DataLeaderboardSrc.h"

REGISTER_COMPONENT(ProfileRankinkItem);

void ProfileRankinkItem::Describe(Engine::Schema<ProfileRankinkItem>& schema) { DescribeCard(schema); }

std::optional<CardRecord> ProfileRankinkItem::Chosen() const {
  const auto* record = DataLeaderboardSrc::RecordAt(stItem);
  return record ? std::optional(CardRecord::Of(*record)) : std::nullopt;
}
