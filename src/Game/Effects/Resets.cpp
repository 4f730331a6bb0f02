/*
 * Brings pooled lines and trails back to a fresh look each time their object is enabled, and ends
 * other objects after a fixed delay.
 */
#include "Game/Effects/Resets.h"

#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/TrailRenderer.h"
#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(RestartLineRenderer);

void RestartLineRenderer::OnWake() {
  line = Owner().Get<Engine::LineRenderer>();
  // The two positions are kept from waking on, since later use may move the points. A line with
  // fewer than two points throws here.
  pos0 = line->points.at(0);
  pos1 = line->points.at(1);
}

void RestartLineRenderer::OnEnable() {
  line->points.at(0) = pos0;
  line->points.at(1) = pos1;
}

REGISTER_COMPONENT(RestartTrail);

void RestartTrail::OnEnable() { Owner().Get<Engine::TrailRenderer>()->Clear(); }

REGISTER_COMPONENT(AutoDestroy);

void AutoDestroy::Describe(Engine::Schema<AutoDestroy>& schema) {
  schema.Field("destroyTime", &AutoDestroy::destroyTime);
}

void AutoDestroy::OnStart() {
  Engine::DelayedCall(this, destroyTime, [this] { Owner().Destroy(); });
}
