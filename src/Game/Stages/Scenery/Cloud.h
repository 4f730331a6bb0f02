#pragma once

#include "Engine/Scene/Component.h"

/// A cloud of the stream: it falls from `top` to `bot`, and then waits for `PoolCloud` to send it again.
class Cloud : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Cloud>& schema);

  /// Stops it, and puts it back at the top.
  void Park();

  float speed = 3;
  float top = 20;
  float bot = -20;
  bool isMoving = true;

 private:
  void OnUpdate() override;
};
