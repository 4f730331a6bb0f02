#pragma once

#include "Game/Online/Profiles/ProfileCard.h"

/// The card of a player from the PvP leaderboard.
class ProfilePVPRankingItem : public ProfileCard {
 public:
  static void Describe(Engine::Schema<ProfilePVPRankingItem>& schema);

  /// The place in the leaderboard's list to show.
  static inline int stItem = 0;

 protected:
  std::optional<CardRecord> Chosen() const override;
};
