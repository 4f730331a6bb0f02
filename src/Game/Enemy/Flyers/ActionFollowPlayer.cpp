/*
 * Takes a `DragonFly` off its path and hands its flight to the rigid body, which a hunting routine
 * then homes on the player.
 */
#include "Game/Enemy/Flyers/ActionFollowPlayer.h"

#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Describe.h"
#include "Game/Enemy/Flyers/DragonFly.h"
#include "Game/Enemy/Steering.h"

REGISTER_COMPONENT(ActionFollowPlayer);

void ActionFollowPlayer::Describe(Engine::Schema<ActionFollowPlayer>& schema) {
  schema.Field("dragonFly", &ActionFollowPlayer::dragonFly).Required();
  schema.Field("rb", &ActionFollowPlayer::rb).Required();
  schema.Field("speed", &ActionFollowPlayer::speed);
  schema.Field("rotatingSpeed", &ActionFollowPlayer::rotatingSpeed);
  schema.Operation("EnemyFollowPlayer", &ActionFollowPlayer::EnemyFollowPlayer);
}

void ActionFollowPlayer::EnemyFollowPlayer() {
  // A pause of 0 lasts until the path is resumed, so the follower does not pull against the
  // steering that starts next.
  dragonFly->TimePause(0);
  Run(Steering::WhileHunting(dragonFly, [this](Engine::Vec2 player) {
    Steering::HomingSteer(*rb, player, speed, rotatingSpeed, point2Target, value);
  }));
}
