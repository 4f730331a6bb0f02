#include "Game/Menu/Effects/FlightLayer.h"

#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(FlightLayer);

void FlightLayer::Describe(Engine::Schema<FlightLayer>& schema) {
  schema.Field("layer", &FlightLayer::layer).Required();
}
