/*
 * Sends an enemy along a randomly picked path and, at that path's last waypoint, tweens it to the
 * point in its properties.
 */
#include "Game/Corvane/Demo/Samples/Enemy3.h"

#include "Engine/Core/Random.h"
#include "Engine/Motion/Path.h"
#include "Engine/Motion/PathFollower.h"
#include "Engine/Scene/Describe.h"

namespace Corvane::Demo {
namespace {

constexpr float kSecondsToPlace = 2;

}  // namespace

REGISTER_COMPONENT(Enemy3);

void Enemy3::Describe(Engine::Schema<Enemy3>& schema) {
  schema.Extends<BaseEnemy>();
  schema.Field("listPath", &Enemy3::listPath).Required();
}

void Enemy3::Restart() {
  BaseEnemy::Restart();
  const auto mover = M_SplineMove();
  mover->Follow(listPath.at(Engine::Random::Range(0, static_cast<int>(listPath.size())))->Get<Engine::Path>());
  // Asked after Follow, so that the count is that of the path just picked. Waypoints count from 0,
  // hence the 1 taken off.
  mover->AtWaypoint(mover->WaypointCount() - 1).Subscribe(this, [this] {
    Engine::Tweens::Move(Owner(), {properties.at(0), properties.at(1)}, kSecondsToPlace);
  });
}

}  // namespace Corvane::Demo
