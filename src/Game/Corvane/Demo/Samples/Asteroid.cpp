/*
 * Gives each asteroid its own turned copy of the path, taken from the path pool, and can pause it
 * for a random time.
 */
#include "Game/Corvane/Demo/Samples/Asteroid.h"

#include "Engine/Core/Random.h"
#include "Engine/Motion/PathFollower.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/Const.h"

namespace Corvane::Demo {

REGISTER_COMPONENT(Asteroid);

void Asteroid::Describe(Engine::Schema<Asteroid>& schema) {
  schema.Extends<BaseEnemy>();
  schema.Operation("DelayRandom", &Asteroid::DelayRandom);
}

void Asteroid::SetPath(Engine::Template path, int framePauseAfterSetPath) {
  if (properties.empty()) return BaseEnemy::SetPath(path, framePauseAfterSetPath);
  // A first property of 30 spawns the path at -30 degrees, at the asteroid's own position. Without
  // properties, the base class handles the path unturned.
  FollowPathCopy(Const::PathPool()->Spawn(path, Owner().Position(), -properties[0]));
}

void Asteroid::DelayRandom(float time) {
  // A pause of 0 would last for ever.
  if (const float seconds = Engine::Random::Range(0.0f, time); seconds > 0) M_SplineMove()->Pause(seconds);
}

}  // namespace Corvane::Demo
