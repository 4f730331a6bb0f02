#include "Game/Menu/Effects/FlightLayer.h"

#include "Engine/Scene/Describe.h"
#include "Game/Menu/Effects/PoolSpawnMoney.h"

REGISTER_COMPONENT(FlightLayer);

void FlightLayer::Describe(Engine::Schema<FlightLayer>& schema) {
  schema.Field("layer", &FlightLayer::layer).Required();
}

void FlightLayer::OnDisable() {
  const auto money = PoolSpawnMoney::Instance();
  // Nothing flies on while the menu itself goes away.
  if (!layer || !money || !money->parrentRootCanvas || !money->parrentRootCanvas->IsActiveInHierarchy()) return;
  // Their flight is by world position, so it carries on from where they are.
  for (const Engine::Ref<Engine::Object>& coin : layer->Children()) coin->SetParent(money->parrentRootCanvas);
}
