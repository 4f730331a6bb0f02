#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class SpriteRenderer;
}

/// Slides a seamless sprite down through its renderer, by the game's clock.
class TextureScroller : public Engine::Component {
 public:
  static void Describe(Engine::Schema<TextureScroller>& schema);

  float scrollSpeed = 0;  // lengths of the sprite a second
  Engine::Vec2 savedOffset{0};
  Engine::Ref<Engine::SpriteRenderer> myRenderer;

 protected:
  TextureScroller() = default;

  void OnStart() override;
  void OnUpdate() override;
};
