/*
 * Banks a plane in its animation by how sharply it turns. Each update compares position and angle
 * with those of the update before, adds to the bank by the turn per distance flown, or levels it
 * out when the plane hardly turns. Entering the state records the first pair, so that no movement
 * from before it counts.
 */
#include "Game/Corvane/Core/EnemyPlaneState.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/FuCore.h"

namespace Corvane {
namespace {

constexpr float kLeastTurn = 0.1f;  // degrees
constexpr float kReversalBoost = 3;
constexpr float kLevellingShare = 0.5f;

}  // namespace

REGISTER_COMPONENT(EnemyPlaneState);

void EnemyPlaneState::Describe(Engine::Schema<EnemyPlaneState>& schema) {
  schema.Extends<StateBehaviour>();
  schema.Field("inclinationPerDelta", &EnemyPlaneState::inclinationPerDelta);
}

void EnemyPlaneState::OnStateEnter(Engine::Animator& animator) {
  oldPos = animator.Owner().Position();
  oldRot = animator.Owner().Angle();
}

void EnemyPlaneState::OnStateUpdate(Engine::Animator& animator) {
  const Engine::Object& plane = animator.Owner();
  // Standing still divides by zero on purpose: the bank then goes all the way at once.
  const float deltaPos = glm::distance(oldPos, plane.Position());
  const float deltaRot = Engine::DeltaAngle(plane.Angle(), oldRot);
  float bank = animator.GetFloat(paramPlaneState);
  if (std::abs(deltaRot) > kLeastTurn) {
    // Opposite signs mean a turn against the present bank, which goes three times as fast. With
    // inclinationPerDelta 0.1, a turn of 2 over a distance of 0.5 adds 0.4 to a bank of 0.2, but
    // 1.2 to one of -0.5.
    bank += deltaRot / deltaPos * inclinationPerDelta * (bank * deltaRot < 0 ? kReversalBoost : 1);
  } else {
    bank = FuCore::GoTo0(bank, inclinationPerDelta * (kLevellingShare / deltaPos));
  }
  // The clamp also brings the infinite bank of a plane turning on the spot back to 1 or -1.
  animator.SetFloat(paramPlaneState, std::clamp(bank, -1.0f, 1.0f));
  oldPos = plane.Position();
  oldRot = plane.Angle();
}

}  // namespace Corvane
