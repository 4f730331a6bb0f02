#pragma once

#include <vector>

#include "Engine/Scene/Template.h"
#include "Game/Corvane/Core/PointAndAction.h"

namespace Corvane {

/// A spawn entry of a turn: which enemy, and what it does on its way.
struct MiniTurn {
  static void Describe(Engine::Schema<MiniTurn>& schema);

  virtual ~MiniTurn() = default;

  /// An editing aid: gives each trigger the enemy's action names to choose from.
  virtual void LoadAction();

  Engine::Template enemyTemplate;
  /// Their meaning is up to the enemy's class.
  std::vector<float> properties;
  std::vector<PointAndAction> pointAndAction;
};

}  // namespace Corvane
