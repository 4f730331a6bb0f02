/*
 * Moves its object each frame along one of its own axes and reverses when it touches a marker. It
 * also spawns an explosion when a player's bullet touches it while the enemy's HP is at zero or
 * below.
 */
#include "Game/Enemy/Movers/MoveLeftRight.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/BaseEnemy.h"
#include "Game/Corvane/Core/Fu.h"

REGISTER_COMPONENT(MoveLeftRight);

void MoveLeftRight::Describe(Engine::Schema<MoveLeftRight>& schema) {
  schema.Field("baseEnemy", &MoveLeftRight::baseEnemy);
  schema.Field("speed", &MoveLeftRight::speed);
  schema.Field("explosion", &MoveLeftRight::explosion);
  schema.Field("isLeft", &MoveLeftRight::isLeft);
  schema.Field("isMoveHorizontal", &MoveLeftRight::isMoveHorizontal);
  schema.Field("pointExplosion", &MoveLeftRight::pointExplosion);
  schema.Operation("Explosion", &MoveLeftRight::Explosion);
}

void MoveLeftRight::OnUpdate() {
  const float sign = isLeft ? 1.0f : -1.0f;
  // The sign is turned round for the vertical: isLeft gives (1, 0) sideways but (0, -1) up and
  // down.
  const Engine::Vec2 local = isMoveHorizontal ? Engine::Vec2{sign, 0} : Engine::Vec2{0, -sign};
  // The direction is taken through the object's transform, so a turned object paces along its own
  // axes and not the world's.
  const Engine::Vec2 step = Owner().ToWorld().Vector(local) * speed * Engine::Time::Delta();
  Owner().SetPosition(Owner().Position() + step);
}

void MoveLeftRight::OnTriggerEnter(Engine::Collider& other) {
  if (other.HasTag("CheckRayCang")) isLeft = !isLeft;
  // HP is only read here, so the bullet must find it already used up.
  if (other.HasTag("PlayerBullet") && baseEnemy && baseEnemy->currentHP <= 0) Explosion();
}

void MoveLeftRight::Explosion() {
  // Both the effect and its place are optional; without either nothing is spawned.
  if (explosion && pointExplosion) Corvane::Fu::SpawnExplosion(explosion, pointExplosion->Position());
}
