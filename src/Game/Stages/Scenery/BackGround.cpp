/*
 * Scrolls as its base does, then shows the sprite that the shared `index` picks from `tex`.
 */
#include "Game/Stages/Scenery/BackGround.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(BackGround);

void BackGround::Describe(Engine::Schema<BackGround>& schema) {
  schema.Extends<TextureScroller>();
  schema.Field("tex", &BackGround::tex).Required();
}

void BackGround::OnStart() {
  index = 0;
  TextureScroller::OnStart();
}

void BackGround::OnUpdate() {
  TextureScroller::OnUpdate();
  // `at` throws if `index` is not below the size of `tex`.
  myRenderer->sprite = tex.at(index);
}
