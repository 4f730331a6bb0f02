/*
 * Turns each laser hit on its own object into damage for the enemy, and lets go of the beams once
 * a hit finds that enemy without health.
 */
#include "Game/Player/PlayerDameLaze.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Render/LaserLine.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Corvane/Core/BaseEnemy.h"

namespace {

constexpr int kDamagePerFrame = 5;

}  // namespace

REGISTER_COMPONENT(PlayerDameLaze);

void PlayerDameLaze::OnStart() {
  allLasersInScene = Engine::Scenes::FindAll<Engine::LaserLine>();
  for (const auto& beam : allLasersInScene) {
    beam->Hit.Subscribe(this, &PlayerDameLaze::OnBeamHit);
    beam->SetOn(true);
    beam->target = Owner();
  }
}

void PlayerDameLaze::OnBeamHit(const Engine::RayHit& hit) {
  if (!hit.collider || &hit.collider->Owner() != &Owner()) return;
  // The hit that takes the last health still returns here. The next one switches the beams off.
  if (m_BaseEnemy->currentHP > 0) return m_BaseEnemy->OnTakeDamage(kDamagePerFrame);
  for (const auto& beam : allLasersInScene) {
    // A beam may be gone since the start.
    if (!beam) continue;
    beam->Hit.Unsubscribe(this);
    beam->SetOn(false);
  }
}
