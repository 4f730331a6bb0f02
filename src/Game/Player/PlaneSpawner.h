#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

/// What the battle's and the match's spawners share: the aircraft templates, the point where a plane comes in, and
/// swapping the plane in play for another.
class PlaneSpawner : public Engine::Component {
 public:
  /// By aircraft index.
  std::vector<Engine::Template> players;
  Engine::Ref<Engine::Object> point;

 protected:
  void Create(int index);
  /// The plane in play goes at once; the aircraft at that index comes in once it is gone, without a hit at first.
  void Swap(int index);
  /// Points the battle's other parts at the plane that has just come in, before it respawns.
  virtual void TakeOver() = 0;

 private:
  Engine::Routine SendIn(int index);

  Engine::Ref<Engine::Object> _currentPlayer;
};
