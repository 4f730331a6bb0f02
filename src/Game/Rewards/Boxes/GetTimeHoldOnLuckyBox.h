#pragma once

#include "Engine/Scene/Component.h"

/// Tells the hold flags when the lucky box panel is shown and hidden.
class GetTimeHoldOnLuckyBox : public Engine::Component {
 public:
  static void Describe(Engine::Schema<GetTimeHoldOnLuckyBox>& schema);

 protected:
  void OnEnable() override { Toggle(); }
  void OnDisable() override { Toggle(); }

 private:
  static void Toggle();
};
