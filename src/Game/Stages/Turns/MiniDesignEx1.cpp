/*
 * Sends the enemies of each entry in list order, one a tick.
 */
#include "Game/Stages/Turns/MiniDesignEx1.h"

#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(MiniDesignEx1);

void MiniDesignEx1::Describe(Engine::Schema<MiniDesignEx1>& schema) {
  schema.Extends<TurnDesign>();
  schema.Field("listMiniTurn", &MiniDesignEx1::listMiniTurn).Required();
}

int MiniDesignEx1::CountEnemies() {
  int total = 0;
  for (MiniTurnEx1& entry : listMiniTurn) {
    // A number of 0 would be counted down to -1 and miss the test for 0 in TakeEntry.
    entry.number = std::max(entry.number, 1);
    total += entry.number;
  }
  return total;
}

const MiniTurnEx1& MiniDesignEx1::TakeEntry() {
  MiniTurnEx1& entry = listMiniTurn.at(entry_);
  // With numbers 2 and 1, entry_ stands at 0, 1 and 2 after the three ticks.
  if (--entry.number == 0) ++entry_;
  return entry;
}

void MiniDesignEx1::Tick() {
  const MiniTurnEx1& entry = TakeEntry();
  SetUp(SpawnEnemy(entry), entry, entry.ParamEx1);
}
