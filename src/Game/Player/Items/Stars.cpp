/*
 * Each enable picks a random landing point around the coin's local position and restarts the
 * drift; updates then move it there, let it sink, or hand over to the pull as soon as that is set.
 */
#include "Game/Player/Items/Stars.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/Describe.h"

namespace {

constexpr float kFirstPullSpeed = 4;
constexpr float kPullAcceleration = 10;

}  // namespace

REGISTER_COMPONENT(Stars);

void Stars::Describe(Engine::Schema<Stars>& schema) {
  schema.Extends<CrvItem>();
  schema.Field("radius", &Stars::radius);
  schema.Field("speed", &Stars::speed);
}

void Stars::Despawn() {
  CrvItem::Despawn();
  value = 1;
}

void Stars::OnEnable() {
  progress = 0;
  start = basestartpoint = Owner().LocalPosition();
  // Resets the pull speed for each life, so a reused coin does not begin with the speed it reached
  // before.
  goToPlayerSpeed = kFirstPullSpeed;
  destination = basestartpoint + Engine::Random::InsideUnitCircle() * radius;
}

void Stars::OnUpdate() {
  if (goToPlayer) return FlyToPlayer(kPullAcceleration);

  // Counts seconds and also serves as the Lerp fraction, so the drift takes one second whatever
  // the radius: after 0.25 seconds the coin has covered a quarter of the way.
  progress += Engine::Time::Delta();
  if (progress <= 1) {
    Owner().SetLocalPosition(Engine::Lerp(start, destination, progress));
  } else {
    Owner().Translate(-Owner().Up() * (speed * Engine::Time::Delta()));
  }
}
