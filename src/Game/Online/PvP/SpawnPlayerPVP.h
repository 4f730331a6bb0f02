#pragma once

#include "Game/Player/PlaneSpawner.h"

/// Brings the squad's main aircraft into a match, and once, when it is shot down, the backup.
class SpawnPlayerPVP : public PlaneSpawner {
 public:
  static void Describe(Engine::Schema<SpawnPlayerPVP>& schema);

  /// True when the backup was sent in; false once it had already been.
  bool SpawnBackup();

 protected:
  void OnWake() override;
  void TakeOver() override;

 private:
  /// The aircraft's index; a squad saved by another version may name an aircraft this one lacks.
  int Listed(int id) const;

  bool _isPlayMain = true;
};
