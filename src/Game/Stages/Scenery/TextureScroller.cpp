/*
 * Works out the vertical texture offset from the clock each frame instead of adding up steps, and
 * keeps the horizontal offset found at the start.
 */
#include "Game/Stages/Scenery/TextureScroller.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(TextureScroller);

void TextureScroller::Describe(Engine::Schema<TextureScroller>& schema) {
  schema.Field("scrollSpeed", &TextureScroller::scrollSpeed);
}

void TextureScroller::OnStart() {
  myRenderer = Owner().Get<Engine::SpriteRenderer>();
  savedOffset = myRenderer->textureOffset;
}

void TextureScroller::OnUpdate() {
  const double travelled = Engine::Time::Now() * scrollSpeed;
  // Only the fraction counts: 2.75 lengths give 0.75, and so do -0.25, since `floor` rounds down.
  myRenderer->textureOffset = {savedOffset.x, static_cast<float>(travelled - std::floor(travelled))};
}
