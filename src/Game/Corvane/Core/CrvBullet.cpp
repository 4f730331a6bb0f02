/*
 * Keeps a bullet in the player's on-screen list while it is enabled, and releases it when its
 * flight is over. That happens when a periodic look finds it outside the picture, when it touches
 * the dead zone, or when what it hit calls Explosion.
 */
#include "Game/Corvane/Core/CrvBullet.h"

#include "Engine/Core/Random.h"
#include "Engine/Motion/Bullet.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/Const.h"
#include "Game/Corvane/Core/Fu.h"
#include "Game/Player/PlayerAttack.h"

namespace Corvane {
namespace {

constexpr int kFramesBetweenLooks = 7;
constexpr int kFrameSlots = 6;
constexpr float kMargin = 0.2f;

}  // namespace

REGISTER_COMPONENT(CrvBullet);

void CrvBullet::Describe(Engine::Schema<CrvBullet>& schema) {
  schema.Field("power", &CrvBullet::power);
  schema.Field("hitEffect", &CrvBullet::hitEffect);
  schema.Operation("Explosion", &CrvBullet::Explosion);
}

void CrvBullet::OnWake() {
  // The corners are read once, so a camera that moves later does not shift the field.
  bottomLeft = Engine::Camera::InWorld(Engine::Screen::kBounds.min);
  topRight = Engine::Camera::InWorld(Engine::Screen::kBounds.max);
  randomNumber = Engine::Random::Range(0, kFrameSlots);
  _thisTrans = Owner();
  _selfBullet = Owner().Get<Engine::Bullet>();
}

void CrvBullet::OnEnable() { PlayerAttack::onScreenBulletList.emplace_back(this); }

void CrvBullet::OnDisable() { std::erase(PlayerAttack::onScreenBulletList, this); }

void CrvBullet::OnUpdate() {
  // Looking only in one frame of seven, in a slot drawn at random, spreads the work of many
  // bullets. Slot 3 looks in frames 3, 10, 17 and so on.
  if (Engine::Time::Frame() % kFramesBetweenLooks != randomNumber) return;
  // The field is 0.2 wider than the picture on each side, so a bullet is not released the moment
  // its centre crosses the edge.
  const Engine::Bounds field{bottomLeft - kMargin, topRight + kMargin};
  if (!field.Contains(_thisTrans->Position())) _selfBullet->Release();
}

void CrvBullet::OnTriggerEnter(Engine::Collider& other) {
  if (other.HasTag(Const::deadZone)) _selfBullet->Release();
}

void CrvBullet::Explosion() {
  if (!Owner().IsActiveInHierarchy()) return;
  Fu::SpawnExplosion(hitEffect, _thisTrans->Position());
  _selfBullet->Release();
}

}  // namespace Corvane
