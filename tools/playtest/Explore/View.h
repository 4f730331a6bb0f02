#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Object.h"

// What an explorer of the game sees on the screen, and what it can do there.
namespace Playtest::View {

/// Something a player can do on a screen. `id` finds it again on a replay; `shown` is how the map writes it.
struct Move {
  std::string id;
  std::string shown;
};

/// The id of the back key among the moves.
inline constexpr std::string_view kBack = "back";

/// The screen as a player sees it: the scene, then each page, popup or stacked screen that is shown and not wholly
/// covered, by name, in the order of the scene. Such as "Menu / MenuHome" or "Menu / UILocalRanking".
std::string Seen();

/// The back key, then every control that is in sight and not covered, in the order of the scene.
std::vector<Move> Moves();

/// Carries out a move found by `Moves` in this same state. Returns false when the move is no longer there.
bool Make(const std::string& id);

/// The names of the views in a tree, shown or not, each once.
std::vector<std::string> ViewsIn(const Engine::Object& tree);

}  // namespace Playtest::View
