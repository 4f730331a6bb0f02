#pragma once

#include "Engine/Scene/Signal.h"
#include "Engine/UI/Control.h"

namespace Engine {

/// `Button: Hangar.Open` in content, or `button->onClick.Subscribe(this, &Hangar::Open)` in code.
class Button : public Control {
 public:
  static void Describe(Schema<Button>& schema);

  /// Raises `onClick` from code, whatever state the button is in.
  void Click() { onClick.Raise(); }

  Signal<> onClick;

 protected:
  void OnClicked() override { Click(); }
};

}  // namespace Engine
