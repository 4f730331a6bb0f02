#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class LineRenderer;
}

/// Keeps its object's line stretched straight between two others.
class Electric : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Electric>& schema);

  Engine::Ref<Engine::Object> transformPointA, transformPointB;

 protected:
  void OnStart() override;
  void OnUpdate() override;

  Engine::Ref<Engine::LineRenderer> lRend;
};
