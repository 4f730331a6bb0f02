#pragma once

#include "Engine/Scene/Component.h"

/// Keeps its object at one offset in the world from a parent that turns: a shadow, or an HP bar.
class Tether : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Tether>& schema);

  Engine::Vec2 offset{0};
  /// It does not turn with the parent either.
  bool upright = false;

 private:
  void OnLateUpdate() override;
};
