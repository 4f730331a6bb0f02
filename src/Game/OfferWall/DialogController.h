#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Engine {
class Image;
class Text;
class RectTransform;
}  // namespace Engine

/// The toast that tells of a paid reward: it drifts up, fades out and is gone about a second after it shows.
class DialogController : public Engine::Component {
 public:
  static void Describe(Engine::Schema<DialogController>& schema);

  void SetText(const std::string& reward);

  float timeToShowDialog = 0.5f;         // seconds before it fades
  float timeToStartTransparent = 0.05f;  // seconds between steps of the fade
  float speed = 2;                       // upward, a second
  float speedTransparent = 0.1f;         // opacity lost at each step
  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::Text> text;
  Engine::Ref<Engine::RectTransform> thisRect;

 protected:
  void OnEnable() override;

 private:
  void OnUpdate() override;
  Engine::Routine FadeOut();
};

/// Marks the toast's template. It does nothing.
class DialogHandler : public Engine::Component {
 public:
  static void Describe(Engine::Schema<DialogHandler>& schema);
};
