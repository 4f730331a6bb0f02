#pragma once

#include "Game/Stages/Turns/TurnDesign.h"

/// A formation: each enemy flies the path from an offset of its own.
class MiniDesignEx2 : public TurnDesign {
 public:
  static void Describe(Engine::Schema<MiniDesignEx2>& schema);

  std::vector<MiniTurnEx2> listMiniTurn;

 protected:
  std::vector<const Corvane::MiniTurn*> SpawnEntries() const override { return Corvane::EntriesOf(listMiniTurn); }
  int CountEnemies() override;
  void Tick() override;
};
