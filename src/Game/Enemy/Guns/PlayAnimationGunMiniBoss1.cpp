/*
 * Sets the "shoot" trigger on a repeating timer that starts when the component is enabled, for
 * main guns only. The gun's start delay decides when the first trigger comes, and its first shot's
 * after-delay sets the time between triggers.
 */
#include "Game/Enemy/Guns/PlayAnimationGunMiniBoss1.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Motion/ShotController.h"
#include "Engine/Scene/Describe.h"

namespace {

constexpr float kWindUpSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(PlayAnimationGunMiniBoss1);

void PlayAnimationGunMiniBoss1::Describe(Engine::Schema<PlayAnimationGunMiniBoss1>& schema) {
  schema.Field("gun", &PlayAnimationGunMiniBoss1::gun);
  schema.Field("anim", &PlayAnimationGunMiniBoss1::anim);
  schema.Field("isEnemyMain", &PlayAnimationGunMiniBoss1::isEnemyMain);
  schema.Operation("Shoot", &PlayAnimationGunMiniBoss1::Shoot);
}

// Its wind-ups follow the first shot's after-delay, so a main gun needs one.
void PlayAnimationGunMiniBoss1::CheckContent() const {
  if (isEnemyMain && (!gun || gun->shots.empty())) ReportProblem("a main gun needs a gun with at least one shot");
}

void PlayAnimationGunMiniBoss1::OnEnable() {
  if (!isEnemyMain) return;
  // A start delay of 2 s puts the first trigger at 1.5 s. One shorter than the wind-up is clamped
  // to zero, so the animation then starts at once.
  const float firstDelay = std::max(0.0f, gun->startDelay - kWindUpSeconds);
  // Relies on the rule in CheckContent: a main gun has a gun, and that gun has a first shot.
  EndAtDisable(Engine::Repeat(this, firstDelay, gun->shots.at(0).afterDelay, [this] { Shoot(); }));
}

void PlayAnimationGunMiniBoss1::Shoot() { anim->SetTrigger("shoot"); }
