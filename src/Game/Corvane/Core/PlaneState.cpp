/*
 * Turns sideways movement between two updates into a bank kept in the animator's "PlaneState".
 * Movement adds to the bank, rest brings it back to 0, and the result stays within -1 and 1.
 */
#include "Game/Corvane/Core/PlaneState.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/EnemyPlaneState.h"
#include "Game/Corvane/Core/FuCore.h"

namespace Corvane {
namespace {

constexpr float kLeastMove = 0.001f;
constexpr float kReversalBoost = 5;
/// At rest it levels out as fast as it would bank at this speed.
constexpr float kLevellingSpeed = 15;

}  // namespace

REGISTER_COMPONENT(PlaneState);

void PlaneState::Describe(Engine::Schema<PlaneState>& schema) {
  schema.Extends<StateBehaviour>();
  schema.Field("inclinationPerSpeed", &PlaneState::inclinationPerSpeed);
}

// Without this the first update would measure from an old position and bank for a move that never
// took place.
void PlaneState::OnStateEnter(Engine::Animator& animator) { oldPosX = animator.Owner().Position().x; }

void PlaneState::OnStateUpdate(Engine::Animator& animator) {
  const float x = animator.Owner().Position().x;
  const float offsetX = x - std::exchange(oldPosX, x);
  float bank = animator.GetFloat(EnemyPlaneState::paramPlaneState);
  if (std::abs(offsetX) > kLeastMove) {
    const float speed = offsetX / Engine::Time::Delta();
    // At 10 units a second and the default factor an update adds 0.08, or 0.4 while the bank still
    // leans the other way.
    bank += speed * inclinationPerSpeed * (bank * offsetX < 0 ? kReversalBoost : 1);
  } else {
    // By default that is 0.008 * 15 = 0.12 an update, so a full bank is level after nine.
    bank = FuCore::GoTo0(bank, inclinationPerSpeed * kLevellingSpeed);
  }
  animator.SetFloat(EnemyPlaneState::paramPlaneState, std::clamp(bank, -1.0f, 1.0f));
}

}  // namespace Corvane
