#pragma once

#include <string>

#include "Game/Foundation/Tables/Sheet.h"

/// A league: its range of trophies, and what a match there wins or loses.
struct PvPRankBaseSheet : Sheet<PvPRankBaseSheet> {
  static void Describe(Engine::Schema<PvPRankBaseSheet>& schema);

  int id = 0;
  std::string rankName;
  int rankId = 0;
  int tier = 0;
  int matchRange = 0;
  int minTrophy = 0;
  int maxTrophy = 0;
  int loseTrophy = 0;
  int winTrophy = 0;
  int drawTrophy = 0;
};

/// Extra trophies, by the margin of a win.
struct PvPBonusTrophySheet : Sheet<PvPBonusTrophySheet> {
  static void Describe(Engine::Schema<PvPBonusTrophySheet>& schema);

  int id = 0;
  int deviationRange = 0;
  int bonus = 0;
};

/// What a league's chest holds.
struct PvPChestInfoSheet : Sheet<PvPChestInfoSheet> {
  static void Describe(Engine::Schema<PvPChestInfoSheet>& schema);

  int id = 0;
  int gold = 0;
  int gem = 0;
  int module = 0;
};

/// A community reward, by `SocialKind`.
struct SocialInteractionSheet : Sheet<SocialInteractionSheet> {
  static void Describe(Engine::Schema<SocialInteractionSheet>& schema);

  int numberOfOrder = 0;
  std::string nameOfQuest;
  int price = 0;  // the gold that it pays
  int numberOfFriend = 0;
};
