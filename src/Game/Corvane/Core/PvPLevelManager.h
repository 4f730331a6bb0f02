#pragma once

#include "Game/Corvane/Core/LevelManager.h"

namespace Corvane {

/// A level whose first wave waits for the match to begin.
class PvPLevelManager : public LevelManager {
 protected:
  void OnStart() override;

 private:
  void OnSpawnEnemy();
};

}  // namespace Corvane
