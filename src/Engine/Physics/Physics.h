#pragma once

#include <optional>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/Layer.h"

namespace Engine {

class Collider;

struct RayHit {
  Ref<Collider> collider;
  Vec2 point{0};
  Vec2 normal{0};
  float distance = 0;
};

namespace Physics {

/// The nearest enabled collider of those layers along the ray. One that the ray starts in is hit at distance 0.
std::optional<RayHit> RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask layers = LayerMask::All());

/// Moves the bodies, finds the contacts and reports them. Nothing happens while time stands still. The frame loop
/// calls it.
void Step();

}  // namespace Physics
}  // namespace Engine
