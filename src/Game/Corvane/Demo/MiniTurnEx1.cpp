/*
 * Lets one entry stand for several enemies: `CountEnemies` corrects and totals the numbers before
 * a run, and `TakeNext` draws them down in list order.
 */
#include "Game/Corvane/Demo/MiniTurnEx1.h"

#include <stdexcept>

#include "Engine/Scene/Describe.h"

namespace Corvane::Demo {

void MiniTurnEx1::Describe(Engine::Schema<MiniTurnEx1>& schema) {
  schema.Extends<MiniTurn>();
  schema.Field("number", &MiniTurnEx1::number);
}

int MiniTurnEx1::CountEnemies(std::span<MiniTurnEx1> entries) {
  int total = 0;
  for (MiniTurnEx1& entry : entries) {
    entry.number = std::max(entry.number, 1);
    total += entry.number;
  }
  return total;
}

// Entries of 2 and 1 yield the first twice, then the second, then throw. The numbers change in
// place, so a caller that runs again must restore them.
const MiniTurnEx1& MiniTurnEx1::TakeNext(std::span<MiniTurnEx1> entries) {
  const auto next = std::ranges::find_if(entries, [](const MiniTurnEx1& entry) { return entry.number > 0; });
  if (next == entries.end()) throw std::out_of_range("the turn has no enemy left to spawn");
  --next->number;
  return *next;
}

}  // namespace Corvane::Demo
