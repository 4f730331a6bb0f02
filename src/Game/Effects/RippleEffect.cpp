/*
 * Keeps the latest three droplets and feeds them to a screen ripple material. Waking turns the
 * waveform into a lookup ramp and adds the material to the object. An explosion is converted to
 * viewport coordinates and emitted as a droplet, and for a few seconds each update then ages the
 * droplets and copies them, with the settings, into the material. Outside that time the material
 * keeps what it was last given.
 */
#include "Game/Effects/RippleEffect.h"

#include "Engine/Render/Camera.h"
#include "Engine/Scene/Describe.h"

namespace {

constexpr int kWaveSamples = 2048;
constexpr float kLongAgo = 1000;
constexpr float kPlaySeconds = 3;
constexpr float kDropletPace = 2;

// The keys must be in order of time, and there must be at least one. Before the first key and
// after the last the height is held. Time 0.1 lies halfway between the default keys (0.05, 1) and
// (0.15, 0.1), so it gives about 0.55.
float HeightAt(const std::vector<Engine::Vec2>& keys, float time) {
  const auto after = std::ranges::find_if(keys, [&](Engine::Vec2 key) { return key.x > time; });
  if (after == keys.end()) return keys.at(keys.size() - 1).y;
  if (after == keys.begin()) return after->y;
  const Engine::Vec2 before = *(after - 1);
  return Engine::Lerp(before.y, after->y, glm::smoothstep(before.x, after->x, time));
}

}  // namespace

REGISTER_COMPONENT(RippleEffect);

void RippleEffect::Describe(Engine::Schema<RippleEffect>& schema) {
  schema.Field("c", &RippleEffect::c);
  schema.Field("waveform", &RippleEffect::waveform);
  schema.Field("refractionStrength", &RippleEffect::refractionStrength);
  schema.Field("reflectionColor", &RippleEffect::reflectionColor);
  schema.Field("reflectionStrength", &RippleEffect::reflectionStrength);
  schema.Field("waveSpeed", &RippleEffect::waveSpeed);
  schema.Field("dropInterval", &RippleEffect::dropInterval);
}

void RippleEffect::OnWake() {
  droplets.fill({.time = kLongAgo});
  std::vector<float> gradTexture(kWaveSamples);
  // Samples times from 0 up to 2047/2048; time 1 itself is not sampled.
  for (int i = 0; i < kWaveSamples; ++i) gradTexture[i] = HeightAt(waveform, static_cast<float>(i) / kWaveSamples);
  material = Owner().Add<Engine::ScreenRipple>();
  material->waveform = Engine::Ramp<float>(std::move(gradTexture));
  UpdateMaterial();
}

void RippleEffect::Explosion(Engine::Vec2 worldPosition) {
  if (!c) return;
  Emit(c->WorldToViewport(worldPosition));
  isPlayingEffect = true;
  // Timed from the latest explosion, or its rings would freeze in the picture.
  ending_.Cancel();
  ending_ = Engine::After(*this, kPlaySeconds, [this] { isPlayingEffect = false; });
}

// The count picks the slots 0, 1, 2 and then 0 again, so a fourth droplet replaces the first.
void RippleEffect::Emit(Engine::Vec2 position) { droplets[dropCount++ % droplets.size()] = {.position = position}; }

void RippleEffect::OnUpdate() {
  if (!isPlayingEffect) return;
  // Ages run at twice the game's time: half a second adds 1.
  for (Droplet& droplet : droplets) droplet.time += kDropletPace * Engine::Time::Delta();
  UpdateMaterial();
}

void RippleEffect::UpdateMaterial() {
  material->drops.assign(droplets.begin(), droplets.end());
  material->waveSpeed = waveSpeed;
  material->refractionStrength = refractionStrength;
  material->reflectionColor = reflectionColor;
  material->reflectionStrength = reflectionStrength;
}
