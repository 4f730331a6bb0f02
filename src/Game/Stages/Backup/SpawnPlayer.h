#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

/// Brings the chosen aircraft into a battle, and swaps it for a backup. Its object is tagged "Respawn".
class SpawnPlayer : public Engine::Component {
 public:
  static void Describe(Engine::Schema<SpawnPlayer>& schema);

  /// The new plane takes over the gold collected so far.
  void Spawn(int index);

  /// By aircraft index.
  std::vector<Engine::Template> players;
  Engine::Ref<Engine::Object> point;

 protected:
  void OnWake() override;

 private:
  void Create(int index);
  Engine::Routine SendIn(int index);

  Engine::Ref<Engine::Object> _currentPlayer;
  int _currentStar = 0;
};
