#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

/// Lays the dots of the map's road as it wakes, so that the content only says where the levels are.
class CreateLines : public Engine::Component {
 public:
  static void Describe(Engine::Schema<CreateLines>& schema);

  /// Adds a child with `numPoints` dots for each two neighbouring positions.
  void DrawLines();

  std::vector<Engine::Ref<Engine::Object>> positions;
  Engine::Template dot;
  int numPoints = 7;
  /// World units left clear after a level, and half as many before the next.
  float distanceFromCenterOfMap = 0.5f;

 protected:
  void OnWake() override { DrawLines(); }
};
