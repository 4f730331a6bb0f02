/*
 * Registers the fields of the turn entries with the schema; both entry types also take in those of
 * Corvane::MiniTurn through Extends, while the speed and HP parameters stand alone.
 */
#include "Game/Stages/Turns/MiniTurnEx.h"

#include "Engine/Scene/Describe.h"

void ParamTurnEx1::Describe(Engine::Schema<ParamTurnEx1>& schema) {
  schema.Field("speedTurn", &ParamTurnEx1::speedTurn);
  schema.Field("hpTurn", &ParamTurnEx1::hpTurn);
}

void MiniTurnEx1::Describe(Engine::Schema<MiniTurnEx1>& schema) {
  schema.Extends<Corvane::MiniTurn>();
  schema.Field("number", &MiniTurnEx1::number);
  schema.Field("ParamEx1", &MiniTurnEx1::ParamEx1);
}

void MiniTurnEx2::Describe(Engine::Schema<MiniTurnEx2>& schema) {
  schema.Extends<Corvane::MiniTurn>();
  schema.Field("startPosition", &MiniTurnEx2::startPosition);
  schema.Field("ParamEx2", &MiniTurnEx2::ParamEx2);
}
