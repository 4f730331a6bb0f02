#pragma once

#include <vector>

#include "Game/Corvane/Core/TurnManager.h"
#include "Game/Corvane/Demo/MiniTurnEx1.h"

namespace Corvane::Demo {

/// A turn outside the waves, which code starts whenever it likes and as often: a carrier's escorts, say.
class FreeTurn : public TurnManager {
 public:
  static void Describe(Engine::Schema<FreeTurn>& schema);

  /// Begins at once. A turn that is running returns 0 instead.
  int StartCountDelayTurn() override;

  Engine::Ref<Engine::Object> target;
  bool followTarget = false;
  bool followTargetLerp = true;
  float followSpeed = 2;
  /// Without a target, the enemies still spawn at the turn.
  bool spawnInTarget = false;
  std::vector<MiniTurnEx1> listMiniTurn;

 protected:
  std::vector<const Corvane::MiniTurn*> SpawnEntries() const override { return Corvane::EntriesOf(listMiniTurn); }
  void OnStart() override;
  void BeginTurn() override;
  /// Counts no wave down, and stays ready for another run.
  void EndTurn() override;

 private:
  void OnUpdate() override;
  void SpawnNext();

  std::vector<int> backupNumberListMiniTurn;
  Engine::Task spawner_;
};

}  // namespace Corvane::Demo
