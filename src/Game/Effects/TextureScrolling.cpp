/*
 * Scrolls sprites by writing their texture offset in each update. One component adds up its own
 * offset frame by frame, so copies that start at different times differ; the other works its
 * offset out afresh from the clock and stores nothing.
 */
#include "Game/Effects/TextureScrolling.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Describe.h"

namespace {

/// An offset that reaches a whole sprite starts again from 0, and loses the rest.
float Advanced(float offset, float speed) {
  // Only the fraction of a step counts: a step of 1.25 sprites moves the offset by 0.25.
  const float next = offset + glm::fract(speed * Engine::Time::Delta());
  return next >= 1 ? 0 : next;
}

}  // namespace

REGISTER_COMPONENT(AutoScrollUV);

void AutoScrollUV::Describe(Engine::Schema<AutoScrollUV>& schema) {
  schema.Field("speedX", &AutoScrollUV::speedX);
  schema.Field("speedY", &AutoScrollUV::speedY);
}

void AutoScrollUV::OnStart() { quadRenderer = Owner().Get<Engine::SpriteRenderer>(); }

void AutoScrollUV::OnUpdate() {
  offset = {Advanced(offset.x, speedX), Advanced(offset.y, speedY)};
  quadRenderer->textureOffset = offset;
}

REGISTER_COMPONENT(Scrolling_texture);

void Scrolling_texture::Describe(Engine::Schema<Scrolling_texture>& schema) {
  schema.Field("scrollSpeed", &Scrolling_texture::scrollSpeed);
  schema.Field("scrollSpeed2", &Scrolling_texture::scrollSpeed2);
}

void Scrolling_texture::OnStart() { sprites = Owner().Get<Engine::SpriteRenderer>(); }

void Scrolling_texture::OnUpdate() {
  // With the default speeds the offset after 2 seconds is (1.8, -1.8).
  sprites->textureOffset = Engine::Vec2(scrollSpeed2, -scrollSpeed) * static_cast<float>(Engine::Time::Now());
}
