/*
 * Looks up the animator at the start, waits timeDelay seconds in a routine, and then plays "Gun"
 * if an animator was found.
 */
#include "Game/Enemy/Carriers/GunEnemy.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(GunEnemy);

void GunEnemy::Describe(Engine::Schema<GunEnemy>& schema) { schema.Field("timeDelay", &GunEnemy::timeDelay); }

void GunEnemy::OnStart() {
  anim = Owner().Get<Engine::Animator>();
  Run(ShowGun());
}

Engine::Routine GunEnemy::ShowGun() {
  co_await Engine::Seconds(timeDelay);
  if (anim) anim->Play("Gun");
}
