/*
 * Wraps the engine's pool for one projectile template: waking preloads it and Spawn places a copy
 * at this object's position. DeSpawn returns the object carrying this component, not a projectile
 * that it spawned.
 */
#include "Game/Enemy/Bosses/PoolObjectBoss.h"

#include "Engine/Motion/Pool.h"
#include "Engine/Scene/Describe.h"

namespace {

constexpr int kPreloaded = 50;

}  // namespace

REGISTER_COMPONENT(PoolObjectBoss);

void PoolObjectBoss::Describe(Engine::Schema<PoolObjectBoss>& schema) {
  schema.Field("bullet", &PoolObjectBoss::bullet);
  schema.Operation("Spawn", &PoolObjectBoss::Spawn);
  schema.Operation("DeSpawn", &PoolObjectBoss::DeSpawn);
}

void PoolObjectBoss::OnWake() {
  if (bullet) Engine::Pooler::Preload(bullet, kPreloaded);
}

void PoolObjectBoss::Spawn() {
  if (bullet) Engine::Pooler::Spawn(bullet, {.position = Owner().Position()});
}

void PoolObjectBoss::DeSpawn() { Engine::Pooler::Despawn(Owner()); }
