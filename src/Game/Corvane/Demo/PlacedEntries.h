#pragma once

#include <stdexcept>
#include <vector>

#include "Game/Corvane/Core/MiniTurn.h"

namespace Corvane::Demo {

/// A spawn entry for one enemy at each offset.
struct MiniTurnEx2 : MiniTurn {
  static void Describe(Engine::Schema<MiniTurnEx2>& schema);

  std::vector<Engine::Vec2>& Places() { return startPosition; }

  std::vector<Engine::Vec2> startPosition;
};

/// A spawn entry for one enemy bound for each position.
struct MiniTurnEx3 : MiniTurn {
  static void Describe(Engine::Schema<MiniTurnEx3>& schema);

  std::vector<Engine::Vec2>& Places() { return endPosition; }

  std::vector<Engine::Vec2> endPosition;
};

/// Gives every entry without a place the origin, and counts them all.
template <class Entry>
int CountPlaces(std::vector<Entry>& entries) {
  size_t total = 0;
  for (Entry& entry : entries) {
    if (entry.Places().empty()) entry.Places().emplace_back(0);
    total += entry.Places().size();
  }
  return static_cast<int>(total);
}

/// Uses up the first place that is left, and gives it with its entry. Throws when there is none.
template <class Entry>
std::pair<const Entry&, Engine::Vec2> TakePlace(std::vector<Entry>& entries) {
  for (Entry& entry : entries) {
    if (entry.Places().empty()) continue;
    const Engine::Vec2 place = entry.Places().front();
    entry.Places().erase(entry.Places().begin());
    return {entry, place};
  }
  throw std::out_of_range("the turn has no enemy left to spawn");
}

}  // namespace Corvane::Demo
