/*
 * Sends one enemy a tick, each at the next offset of the current entry, and uses the offsets up as
 * it goes.
 */
#include "Game/Stages/Turns/MiniDesignEx2.h"

#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(MiniDesignEx2);

void MiniDesignEx2::Describe(Engine::Schema<MiniDesignEx2>& schema) {
  schema.Extends<TurnDesign>();
  schema.Field("listMiniTurn", &MiniDesignEx2::listMiniTurn).Required();
}

int MiniDesignEx2::CountEnemies() {
  int total = 0;
  for (MiniTurnEx2& entry : listMiniTurn) {
    // Tick calls front() on this list, which needs at least one offset.
    if (entry.startPosition.empty()) entry.startPosition.emplace_back(0);
    total += static_cast<int>(entry.startPosition.size());
  }
  return total;
}

void MiniDesignEx2::Tick() {
  MiniTurnEx2& entry = listMiniTurn.at(entry_);
  SetUp(SpawnEnemy(entry, Owner().Position() + entry.startPosition.front(), Owner().Angle()), entry, entry.ParamEx2);
  // Comes after the spawn, which still reads the front offset.
  entry.startPosition.erase(entry.startPosition.begin());
  if (entry.startPosition.empty()) ++entry_;
}
