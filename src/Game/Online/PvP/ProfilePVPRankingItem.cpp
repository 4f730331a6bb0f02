/*
 * Fills the profile card with the leaderboard record at place stItem, turned into a CardRecord; a
 * place for which At finds no record gives nullopt.
 */
#include "Game/Online/PvP/ProfilePVPRankingItem.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Online/PvP/DataLeaderboardPVP.h"

REGISTER_COMPONENT(ProfilePVPRankingItem);

void ProfilePVPRankingItem::Describe(Engine::Schema<ProfilePVPRankingItem>& schema) { DescribeCard(schema); }

std::optional<CardRecord> ProfilePVPRankingItem::Chosen() const {
  const auto* record = DataLeaderboardPVP::At(stItem);
  return record ? std::optional(CardRecord::Of(*record)) : std::nullopt;
}
