/*
 * Describes `data` to the scene schema and loads it on waking, where an already loaded key stops
 * the load.
 */
#include "Game/Foundation/Tables/InitData.h"

#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Tables/Deserializer.h"

namespace NewUI {

REGISTER_COMPONENT(InitData);

void InitData::Describe(Engine::Schema<InitData>& schema) { schema.Field("data", &InitData::data); }

void InitData::OnWake() { Deserializer::Deserialize(data); }

}  // namespace NewUI
