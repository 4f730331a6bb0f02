/*
 * Holds a drone still for a moment after it is enabled, then lets it climb and finally chase the
 * player.
 */
#include "Game/Enemy/Flyers/EnemyChidBoss2.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Describe.h"

namespace {

constexpr float kClimbHeight = 9;
constexpr float kSecondsToLaunch = 0.2f;

}  // namespace

REGISTER_COMPONENT(EnemyChidBoss2);

void EnemyChidBoss2::OnEnable() {
  BeginClimb(kClimbHeight);
  loop = false;
  checkAnim = true;
  Run(Launch());
}

Engine::Routine EnemyChidBoss2::Launch() {
  co_await Engine::Seconds(kSecondsToLaunch);
  loop = true;
}

void EnemyChidBoss2::OnUpdate() {
  // The climb's timer starts only after this gate opens, so the hunt begins about 3.2 seconds
  // after enabling.
  if (!loop) return;
  if (check) return Climb();
  LookAtPlayer();
  if (std::exchange(checkAnim, false)) anim->Play("Turn");
}
