#pragma once

#include <optional>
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

/// Whether the move flies a battle on with the pilot until the battle is over or holds for the player, rather than a
/// gesture that is over in a moment.
bool IsFlight(const Move& move);

/// The screen as a player sees it, and what they can do there.
struct Sight {
  /// The scene, then each page, popup or stacked screen that is shown and not wholly covered by another, by name, in
  /// the order of the scene: "Menu / MenuHome", "Menu / UILocalRanking". A battle's scene names the aircraft flown:
  /// "Choithu [F100] / Hud", and the hangar and the aircraft information name the aircraft on show as they read:
  /// "Menu / UIUpgrade [Stormpike]". An overlay that takes every tap, as a tutorial does, adds its parts in sight:
  /// "Menu / MenuHome + MenuTutorial(Ring Hand Steps Step0)".
  std::string seen;
  /// The back key, then a tap on every control that is in sight and not covered, in the order of the scene. Under an
  /// overlay that takes every tap, the covered ones too, since it may pass on the tap that it asks for. Then a drag of
  /// each of those that is dragged, and in a battle under way, its flights.
  std::vector<Move> moves;
  /// Each control in reach that lies where a popup's dimmer should cover it, with the popup: drawn in front of the
  /// dimmer while it belongs to no layer that is itself in front of the popup, as a later popup or a page brought over
  /// the popups is.
  std::vector<std::string> overDimmers;
  /// Every page, popup and stacked screen that is shown, covered or not, by name, joined by " / ".
  std::string open;

  /// What tells two states apart: what is seen, and which controls there are to tap, so that the tabs of a page are
  /// states of their own.
  std::string Key() const;
};

Sight Look();

/// Carries out a move that `Look` gave in this same state. Returns the views that the move opened by its own calls, as
/// against those that the game opened in answer to it, or nothing when the move is no longer there.
std::optional<std::vector<std::string>> Make(const std::string& id);

/// The names of the views in a tree, shown or not, each once.
std::vector<std::string> ViewsIn(const Engine::Object& tree);
/// The names of the popups among them.
std::vector<std::string> PopupsIn(const Engine::Object& tree);

}  // namespace Playtest::View
