/*
 * Describes two kinds of spawn entry that add a list of places to the fields of `MiniTurn`, one
 * place for each enemy.
 */
#include "Game/Corvane/Demo/PlacedEntries.h"

#include "Engine/Scene/Describe.h"

namespace Corvane::Demo {

void MiniTurnEx2::Describe(Engine::Schema<MiniTurnEx2>& schema) {
  schema.Extends<MiniTurn>();
  schema.Field("startPosition", &MiniTurnEx2::startPosition);
}

void MiniTurnEx3::Describe(Engine::Schema<MiniTurnEx3>& schema) {
  schema.Extends<MiniTurn>();
  schema.Field("endPosition", &MiniTurnEx3::endPosition);
}

}  // namespace Corvane::Demo
