/*
 * Raises `entered` for each collider without filtering, so the bound calls must sort out those
 * they do not want.
 */
#include "Game/Stages/Scenery/SceneryGate.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(SceneryGate);

void SceneryGate::Describe(Engine::Schema<SceneryGate>& schema) { schema.Field("entered", &SceneryGate::entered); }

void SceneryGate::OnTriggerEnter(Engine::Collider& other) { entered.Raise(other); }
