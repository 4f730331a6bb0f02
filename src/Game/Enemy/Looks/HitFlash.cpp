/*
 * Compares the enemy's HP with that of the frame before in each late update. A drop sets the
 * sprite's alpha to 1; otherwise it fades to zero within 0.12 s, and the sprite is then disabled.
 */
#include "Game/Enemy/Looks/HitFlash.h"

#include "Engine/Render/Visual.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/BaseEnemy.h"

namespace {

constexpr float kFadeSeconds = 0.12f;

}  // namespace

REGISTER_COMPONENT(HitFlash);

void HitFlash::Describe(Engine::Schema<HitFlash>& schema) { schema.Field("enemy", &HitFlash::enemy).Required(); }

void HitFlash::OnEnable() {
  sprite_ = Owner().Get<Engine::Visual>();
  // Starting from zero keeps the HP that a new life begins with from looking like a loss.
  lastHP_ = 0;
  SetGlow(0);
}

void HitFlash::OnLateUpdate() {
  const bool isHurt = enemy->currentHP < std::exchange(lastHP_, enemy->currentHP);
  SetGlow(isHurt ? 1 : Engine::MoveTowards(sprite_->color.a, 0, Engine::Time::Delta() / kFadeSeconds));
}

void HitFlash::SetGlow(float glow) {
  sprite_->color.a = glow;
  sprite_->SetEnabled(glow > 0);
}
