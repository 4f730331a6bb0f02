#pragma once

#include "Game/Player/PlaneSpawner.h"

/// Brings the chosen aircraft into a battle, and swaps it for a backup. Its object is tagged "Respawn".
class SpawnPlayer : public PlaneSpawner {
 public:
  static void Describe(Engine::Schema<SpawnPlayer>& schema);

  /// The new plane takes over the gold collected so far.
  void Spawn(int index);

 protected:
  void OnWake() override;
  void TakeOver() override;

 private:
  int _currentStar = 0;
};
