#pragma once

#include "Engine/Scene/Component.h"

/// Makes a button swell a little as it is pressed.
class ClickButtonSetup : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ClickButtonSetup>& schema);

  void ScaleButtonWhenClick();
};
