#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {
class RectTransform;
}

/// Lays the menu's pages into the swipe view, each as large as the canvas.
class ScrollViewSetup : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ScrollViewSetup>& schema);

  // For working on the pages outside the swipe view.
  void TempOffset();
  void ReturnToDefault();
  void SetSizeToTempOffset();

  std::vector<Engine::Ref<Engine::RectTransform>> pages;
  Engine::Ref<Engine::Object> contentScrollView;
  Engine::Ref<Engine::RectTransform> canvasRectTransform;
  /// Outside the swipe view the first page lies under `upperRoot`, and the others under `root`.
  Engine::Ref<Engine::Object> root, upperRoot;
  std::vector<Engine::Vec2> listTempOffsetMin, listTempOffsetMax;

 protected:
  void OnStart() override;
};
