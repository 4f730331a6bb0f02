/*
 * Describes the pool list to the scene loader: each item must name a template, while an omitted
 * `preloadAmount` stays 0.
 */
#include "Game/Corvane/Core/AutoPoolData.h"

#include "Engine/Scene/Describe.h"

namespace Corvane {

REGISTER_COMPONENT(AutoPoolData);

void PoolItem::Describe(Engine::Schema<PoolItem>& schema) {
  schema.Field("template", &PoolItem::template_).Required();
  schema.Field("preloadAmount", &PoolItem::preloadAmount);
}

void AutoPoolData::Describe(Engine::Schema<AutoPoolData>& schema) {
  schema.Field("poolItemList", &AutoPoolData::poolItemList);
}

}  // namespace Corvane
