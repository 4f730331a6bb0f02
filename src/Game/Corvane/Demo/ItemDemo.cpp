/*
 * Ignores dead zones, passes other contacts on to `ItemStars`, and despawns the item by its height
 * instead.
 */
#include "Game/Corvane/Demo/ItemDemo.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/Const.h"

namespace Corvane::Demo {
namespace {

constexpr float kMargin = 0.2f;

}  // namespace

REGISTER_COMPONENT(ItemDemo);

void ItemDemo::OnTriggerEnter(Engine::Collider& other) {
  if (!other.HasTag(Const::deadZone)) ItemStars::OnTriggerEnter(other);
}

void ItemDemo::OnUpdate() {
  ItemStars::OnUpdate();
  // With the bottom edge at -5, the item leaves once it is below -5.2.
  if (Owner().Position().y < bottomLeft.y - kMargin) Despawn();
}

}  // namespace Corvane::Demo
