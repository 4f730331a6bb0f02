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

/// The entries of a list, as the base records, for the content check.
template <class Entry>
std::vector<const MiniTurn*> EntriesOf(const std::vector<Entry>& entries) {
  std::vector<const MiniTurn*> all;
  for (const Entry& entry : entries) all.push_back(&entry);
  return all;
}

}  // namespace Corvane
