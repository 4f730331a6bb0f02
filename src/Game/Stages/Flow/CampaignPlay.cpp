/*
 * Derives a difficulty from the menu's static choice and builds the caption and the analytics
 * values from it.
 */
#include "Game/Stages/Flow/CampaignPlay.h"

#include <array>

#include "Engine/Core/Format.h"
#include "Game/Foundation/Localization/ScriptLocalization.h"
#include "Game/Menu/ShowPopUpChoose.h"

namespace CampaignPlay {

int Difficulty() {
  const int mode = ShowPopUpChoose::modePlay;
  // Negative values become 2 as well, so the result can index the three-entry arrays below.
  return mode == 0 || mode == 1 ? mode : 2;
}

std::string Caption() {
  constexpr std::array kNames = {ScriptLocalization::name_NORMAL, ScriptLocalization::name_HARD,
                                 ScriptLocalization::name_CRAZY};
  return Engine::Format("{0} {1} - {2}", ScriptLocalization::name_level(), ShowPopUpChoose::openLevel,
                        kNames[Difficulty()]());
}

std::string_view ModeName() { return std::array{"Normal", "Hard", "Crazy"}[Difficulty()]; }

// Level 7 on Hard gives 7 + 1000 * 1 = 1007.
int LevelCode() { return ShowPopUpChoose::openLevel + 1000 * Difficulty(); }

}  // namespace CampaignPlay
