/*
 * Listens to the health component found among the parents and reacts to negative changes only.
 * Each loss raises the signal, shakes the main camera if there is one, and replaces the running
 * blink with a new one.
 */
#include "Game/Player/HurtFlash.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Visual.h"
#include "Engine/Scene/Describe.h"
#include "Game/Player/PlayerHealth.h"

namespace {

constexpr float kBlinkSeconds = 1 / 6.0f;
constexpr float kShakeStrength = 0.16f;
constexpr float kShakeSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(HurtFlash);

void HurtFlash::Describe(Engine::Schema<HurtFlash>& schema) {
  schema.Field("hull", &HurtFlash::hull).Required();
  schema.Field("tint", &HurtFlash::tint);
  schema.Field("hurt", &HurtFlash::hurt);
}

void HurtFlash::OnStart() {
  const auto health = Owner().GetInParents<PlayerHealth>();
  health->onCurrentHPChange.Subscribe(this, [this, health](int change) {
    if (change >= 0) return;
    hurt.Raise();
    if (const auto camera = Engine::Camera::Main()) camera->Shake(kShakeStrength, kShakeSeconds);
    // Without the cancel, two blink routines would set the hull's colour in turn, and the older
    // one would end the tint early.
    blinking_.Cancel();
    // A fatal hit passes 0 seconds, so the hull does not blink but only goes back to white.
    blinking_ = Run(Blink(health->CurrentHP() > 0 ? health->delayTakeDame : 0));
  });
}

Engine::Routine HurtFlash::Blink(float seconds) {
  // One blink takes 1/6 of a second, half tinted and half white, so 1.5 seconds of immunity give 9
  // blinks.
  for (int blinks = Engine::RoundToInt(seconds / kBlinkSeconds); blinks > 0; --blinks) {
    hull->SetColor(tint);
    co_await Engine::Seconds(kBlinkSeconds / 2);
    hull->SetColor(Engine::kWhite);
    co_await Engine::Seconds(kBlinkSeconds / 2);
  }
  // Needed when the loop runs zero times: the blink cancelled just before may have left the hull
  // tinted.
  hull->SetColor(Engine::kWhite);
}
