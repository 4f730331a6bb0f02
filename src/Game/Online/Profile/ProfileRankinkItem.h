#pragma once

#include "Game/Online/Profiles/ProfileCard.h"

/// The card of a player from the campaign, assault, intercept or event rankings.
class ProfileRankinkItem : public ProfileCard {
 public:
  static void Describe(Engine::Schema<ProfileRankinkItem>& schema);

  /// The place in the rankings' list to show.
  static inline int stItem = 0;

 protected:
  std::optional<CardRecord> Chosen() const override;
};
