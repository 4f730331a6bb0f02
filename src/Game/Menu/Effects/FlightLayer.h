#pragma once

#include "Engine/Scene/Component.h"

/// Says where the currency that flies out of a popup is drawn: in `layer`, over the popup's body and under its title,
/// so that coins on their way to the top bar never hide the popup's name, and a popup opened over this one covers them.
/// Coins still on their way when the popup closes go on over the menu, to land on their counter in sight.
class FlightLayer : public Engine::Component {
 public:
  static void Describe(Engine::Schema<FlightLayer>& schema);

  Engine::Ref<Engine::Object> layer;

 protected:
  void OnDisable() override;
};
