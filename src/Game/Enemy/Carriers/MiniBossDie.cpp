/*
 * Runs its whole sequence each time the object is enabled, so a wreck taken from the pool again
 * starts over with its animation and its wait.
 */
#include "Game/Enemy/Carriers/MiniBossDie.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/Const.h"
#include "Game/Corvane/Core/Fu.h"

namespace {

constexpr float kSmoulderSeconds = 1.2f;

}  // namespace

REGISTER_COMPONENT(MiniBossDie);

void MiniBossDie::Describe(Engine::Schema<MiniBossDie>& schema) {
  schema.Field("Explose", &MiniBossDie::Explose);
  schema.Field("anim", &MiniBossDie::anim);
}

void MiniBossDie::OnEnable() {
  if (anim) anim->Play();
  Run(BlowUp());
}

Engine::Routine MiniBossDie::BlowUp() {
  co_await Engine::Seconds(kSmoulderSeconds);
  // The explosion takes its place from the wreck, so it is spawned before the wreck is handed back
  // to the pool.
  Corvane::Fu::SpawnExplosion(Explose, Owner().Position());
  Corvane::Const::EnemyPool()->Despawn(Owner(), Corvane::Const::EnemyPoolTransform());
}
