#pragma once

#include "Engine/UI/Widget.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

/// One item of the navigation bar. Its first child shows while it is selected.
class NavItem : public Engine::Widget {
 public:
  static void Describe(Engine::Schema<NavItem>& schema);

  void OnSelected();
  void ResetStatus();

  Engine::Ref<Engine::Button> selectedButton;
  Engine::Ref<Engine::Image> imageIcon;
  /// The separator on its right.
  Engine::Ref<Engine::Image> line;
};
