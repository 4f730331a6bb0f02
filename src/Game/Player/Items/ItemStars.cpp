/*
 * Throws the coin with a random strength and angle at each spawn, then works out its path every
 * frame until the pull takes over. Height comes from the time since the spawn, while the sideways
 * position is added up step by step because its direction can flip at the picture's edges. The
 * edges are read from the camera once, at the start.
 */
#include "Game/Player/Items/ItemStars.h"

#include "Engine/Core/Random.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/FuCore.h"

namespace {

constexpr float kPullAcceleration = 50;

}  // namespace

REGISTER_COMPONENT(ItemStars);

void ItemStars::Describe(Engine::Schema<ItemStars>& schema) {
  schema.Extends<CrvItem>();
  schema.Field("force", &ItemStars::force);
  schema.Field("angle", &ItemStars::angle);
  schema.Field("timeScale", &ItemStars::timeScale);
}

void ItemStars::OnStart() {
  const auto camera = Engine::Camera::Main();
  bottomLeft = camera->ViewportToWorld({0, 0});
  topRight = camera->ViewportToWorld({1, 1});
}

void ItemStars::OnSpawned() {
  // Clears the pull flag; without this a reused coin would fly to the plane at once.
  AttractedItem::OnSpawned();
  directV = true;
  const float strength = Engine::Random::Range(force.x, force.y);
  startVector = Corvane::FuCore::RotateVector2({0, strength}, Engine::Random::Range(angle.x, angle.y));
  startPosition = newPosition = Owner().Position();
  startTime = Engine::Time::Now();
}

void ItemStars::OnUpdate() {
  const float x = Owner().Position().x;
  if (x > topRight.x || x < bottomLeft.x) directV = !directV;
  t = timeScale * static_cast<float>(Engine::Time::Now() - startTime);
  // The pull replaces the arc for the rest of this life, since only a new spawn clears the flag.
  if (goToPlayer) return FlyToPlayer(kPullAcceleration);

  newPosition.x += (directV ? startVector.x : -startVector.x) * timeScale * Engine::Time::Delta();
  // Height over the start is v * t - g * t² / 2 in scaled time. With timeScale 2 and an upward
  // speed of 3, one real second gives t = 2 and a height of 6 - 2 = 4.
  newPosition.y = startPosition.y + startVector.y * t - g * t * t / 2;
  Owner().SetPosition(newPosition);
}
