/*
 * Moves a boss by tween or by routine once it has left its path, and links it to its brood and
 * guns. Both movements take over the position from the path follower, so they stop it first. The
 * brood comes from the free turns called "Baby", and each lost gun counts the hidden ones down.
 */
#include "Game/Corvane/Demo/Samples/BossDemo1.h"

#include "Engine/Core/Random.h"
#include "Engine/Motion/PathFollower.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Demo/FreeWave.h"
#include "Game/Corvane/Demo/Samples/GunDemo1.h"

namespace Corvane::Demo {
namespace {

constexpr int kBroodSize = 5;
constexpr float kArrivalDistance = 0.3f;

}  // namespace

REGISTER_COMPONENT(BossDemo1);

void BossDemo1::Describe(Engine::Schema<BossDemo1>& schema) {
  schema.Extends<Battleship>();
  schema.Field("speed", &BossDemo1::speed);
  schema.Field("radius", &BossDemo1::radius);
  schema.Field("stopPathPosition", &BossDemo1::stopPathPosition);
  schema.Operation("MovePatrol", &BossDemo1::MovePatrol);
  schema.Operation("MoveRandom", &BossDemo1::MoveRandom);
  schema.Operation("SpawnBabyEnemy", &BossDemo1::SpawnBabyEnemy);
}

void BossDemo1::MovePatrol() {
  M_SplineMove()->Stop();
  // With a radius of 4 and a speed of 2, `crossing` is 2 seconds: the first leg, to -4, takes 1,
  // and each sweep between -4 and 4 takes 2.
  const float crossing = radius / speed;
  Engine::Tweens::MoveX(Owner(), -radius, crossing / 2).OnComplete(this, [this, crossing] {
    // Has no end of its own; the `Kill` in `OnDisable` stops it.
    Engine::Tweens::MoveX(Owner(), radius, crossing).Loops(Engine::Tween::kEndless, Engine::Loop::Yoyo);
  });
}

void BossDemo1::MoveRandom() {
  M_SplineMove()->Stop();
  stopPathPosition = Owner().Position();
  Run(Roam());
}

Engine::Routine BossDemo1::Roam() {
  // Starting at the boss's own position makes the first pass pick a real goal at once.
  Engine::Vec2 goal = stopPathPosition;
  while (true) {
    co_await Engine::NextFrame();
    if (glm::distance(Owner().Position(), goal) < kArrivalDistance) {
      const float angle = Engine::Random::Range(0.0f, 360.0f);
      // A random distance up to `radius`, turned by a random angle: 3 at 180 degrees is a goal 3
      // to the left of the middle. Measuring from the middle, not from the boss, keeps it from
      // drifting away.
      goal = stopPathPosition + Engine::Rotated({Engine::Random::Range(0.0f, radius), 0}, angle);
    }
    Owner().SetPosition(Engine::MoveTowards(Owner().Position(), goal, speed * Engine::Time::Delta()));
  }
}

void BossDemo1::SpawnBabyEnemy() {
  // Each call needs an idle turn of its own, so fewer than five idle ones bring a smaller brood.
  // The boss is the target of each.
  for (int baby = 0; baby < kBroodSize; ++baby) FreeWave::Instance()->StartTurn("Baby", Owner());
}

void BossDemo1::OnGunDie() {
  Battleship::OnGunDie();
  for (const Engine::Ref<GunTurret>& gun : allGun) {
    // Other kinds of turret give an empty reference here and are passed over.
    if (const auto hidden = gun.As<GunDemo1>()) hidden->SetCountToShow(hidden->CountToShow() - 1);
  }
}

}  // namespace Corvane::Demo
