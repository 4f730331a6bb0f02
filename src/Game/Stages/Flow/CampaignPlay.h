#pragma once

#include <string>
#include <string_view>

/// Names for the campaign play that the menu has chosen. Any difficulty beyond Hard counts as Crazy.
namespace CampaignPlay {

/// 0, 1 or 2.
int Difficulty();
/// "Level 7 - HARD", in the player's language.
std::string Caption();

// For analytics.
std::string_view ModeName();
/// The level, plus 1000 for each step of difficulty.
int LevelCode();

}  // namespace CampaignPlay
