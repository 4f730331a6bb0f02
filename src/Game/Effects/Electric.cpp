/*
 * Looks up its object's line renderer once at the start, then replaces the line's points each
 * frame with the current positions of both ends.
 */
#include "Game/Effects/Electric.h"

#include "Engine/Render/LineRenderer.h"
#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(Electric);

void Electric::Describe(Engine::Schema<Electric>& schema) {
  schema.Field("transformPointA", &Electric::transformPointA).Required();
  schema.Field("transformPointB", &Electric::transformPointB).Required();
}

void Electric::OnStart() { lRend = Owner().Get<Engine::LineRenderer>(); }

void Electric::OnUpdate() { lRend->points = {transformPointA->Position(), transformPointB->Position()}; }
