#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class SpriteRenderer;
}

/// Scrolls its object's sprite by so many of its own widths and heights a second.
class AutoScrollUV : public Engine::Component {
 public:
  static void Describe(Engine::Schema<AutoScrollUV>& schema);

  float speedX = 0, speedY = 0;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Engine::Ref<Engine::SpriteRenderer> quadRenderer;
  Engine::Vec2 offset{0};
};

/// Scrolls its object's sprite by the game's clock, so that all copies are in step.
class Scrolling_texture : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Scrolling_texture>& schema);

  float scrollSpeed = 0.9f;   // upwards
  float scrollSpeed2 = 0.9f;  // to the left

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Engine::Ref<Engine::SpriteRenderer> sprites;
};
