/*
 * Flies pooled bullets: `Spawn` takes one from the pool, `Launch` gives it a flight, and each
 * update steers it, changes its speed and moves it, in that order. `SetHeading` keeps `direction_`
 * in step with the heading, so every change of heading goes through it.
 */
#include "Engine/Motion/Bullet.h"

#include "Engine/Motion/Pool.h"
#include "Engine/Scene/Describe.h"

namespace Engine {
namespace {

constexpr std::string_view kPoolName = "BulletPool";
constexpr float kSlowestCrawl = 1;  // units a second

}  // namespace

REGISTER_COMPONENT(Bullet);

void Bullet::Describe(Schema<Bullet>& schema) {
  schema.Field("pointsAhead", &Bullet::pointsAhead);
  schema.Operation("Release", &Bullet::Release);
}

Ref<Pool> Bullet::ThePool() { return Pool::NamedOrNew(kPoolName); }

Ref<Bullet> Bullet::Spawn(Template source, Vec2 position, float angle) {
  const Ref<Bullet> model = source->Get<Bullet>();
  if (!model) throw std::invalid_argument(source->Name() + " has no Bullet");

  return ThePool()->Spawn(source, position, model->pointsAhead ? angle : source->LocalAngle())->Get<Bullet>();
}

void Bullet::Launch(const Flight& flight) {
  flight_ = flight;
  SetHeading(flight.heading);
}

void Bullet::Release() {
  // `Named` makes no pool just to release into. Hiding the object can come back here through
  // `OnDisable`, but by then the pool no longer counts it as spawned.
  if (const Ref<Pool> pool = Pool::Named(kPoolName)) pool->Despawn(Owner());
  Owner().SetActive(false);
}

void Bullet::OnDisable() {
  // An object that is itself still active was not hidden, so its flight is kept.
  if (Owner().IsActive()) return;
  flight_ = {};
  Release();
}

void Bullet::OnUpdate() {
  const float seconds = Time::Delta();
  if (flight_.target) Steer(seconds);
  if (flight_.acceleration != 0) {
    // Slowing stops at the crawl, or at the present speed if that is lower: from 3, with -4 over a
    // second, it becomes 1 and not -1.
    flight_.speed = std::max(flight_.speed + flight_.acceleration * seconds, std::min(flight_.speed, kSlowestCrawl));
  }
  if (flight_.speed != 0) Owner().Translate(direction_ * (flight_.speed * seconds));
}

void Bullet::Steer(float seconds) {
  flight_.homingTime -= seconds;
  // A target that is lost stays lost, even if its pool hands it out again.
  if (!flight_.target->IsActiveInHierarchy() || flight_.homingTime < 0) {
    flight_.target = {};
    return;
  }
  // With a `turnRate` of 90 and a frame of 0.1 seconds, a target 30 degrees aside turns it by 9.
  const float wanted = DeltaAngle(flight_.heading, HeadingOf(flight_.target->Position() - Owner().Position()));
  SetHeading(flight_.heading + MoveTowards(0, wanted, flight_.turnRate * seconds));
}

void Bullet::SetHeading(float heading) {
  flight_.heading = heading;
  direction_ = Rotated({0, 1}, heading);
  if (pointsAhead) Owner().SetAngle(heading);
}

}  // namespace Engine
