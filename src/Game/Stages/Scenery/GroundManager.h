#pragma once

#include "Engine/Scene/Component.h"

namespace Corvane {

class OffsetScroller;

/// Carries its object down with a scrolling ground, whose own object is scaled to twice the length of its sprite.
class GroundManager : public Engine::Component {
 public:
  static void Describe(Engine::Schema<GroundManager>& schema);

  Engine::Ref<OffsetScroller> backGroundScroller;

 private:
  void OnUpdate() override;
};

}  // namespace Corvane
