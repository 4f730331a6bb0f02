/*
 * Releases the owner's bullet 1.3 seconds after each enabling, so the object must also carry an
 * Engine::Bullet.
 */
#include "Game/Player/Bullets/BulletSingle.h"

#include "Engine/Motion/Bullet.h"
#include "Engine/Scene/Describe.h"

namespace {

constexpr float kLifeSeconds = 1.3f;

}  // namespace

REGISTER_COMPONENT(BulletSingle);

void BulletSingle::OnEnable() {
  Engine::After(*this, kLifeSeconds, [this] { Owner().Get<Engine::Bullet>()->Release(); });
}
