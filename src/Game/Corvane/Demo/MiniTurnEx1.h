#pragma once

#include <span>

#include "Game/Corvane/Core/MiniTurn.h"

namespace Corvane::Demo {

/// A spawn entry for several enemies alike.
struct MiniTurnEx1 : MiniTurn {
  static void Describe(Engine::Schema<MiniTurnEx1>& schema);

  /// Raises every entry to at least one enemy, and adds them up.
  static int CountEnemies(std::span<MiniTurnEx1> entries);
  /// Uses up one enemy of the first entry that has any left. Throws when none has.
  static const MiniTurnEx1& TakeNext(std::span<MiniTurnEx1> entries);

  int number = 0;
};

}  // namespace Corvane::Demo
