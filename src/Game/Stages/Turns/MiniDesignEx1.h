#pragma once

#include "Game/Stages/Turns/TurnDesign.h"

/// A stream: group after group, all from the turn's own place.
class MiniDesignEx1 : public TurnDesign {
 public:
  static void Describe(Engine::Schema<MiniDesignEx1>& schema);

  std::vector<MiniTurnEx1> listMiniTurn;

 protected:
  std::vector<const Corvane::MiniTurn*> SpawnEntries() const override { return Corvane::EntriesOf(listMiniTurn); }
  int CountEnemies() override;
  void Tick() override;
  /// Counts one enemy off the current entry, and returns that entry.
  const MiniTurnEx1& TakeEntry();
};
