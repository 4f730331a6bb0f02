/*
 * Drives a tile down through the velocity of its body, and lifts it back up when it has sunk more
 * than its own height below 0. `OnWake` measures that height, which both the starting place and
 * the lift rely on. `OnStart` fixes the velocity, so a later change to `speed` has no effect.
 */
#include "Game/Stages/Scenery/ScrollBackground.h"

#include "Engine/Physics/RigidBody.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Logger.h"

REGISTER_COMPONENT(ScrollBackground);

void ScrollBackground::Describe(Engine::Schema<ScrollBackground>& schema) {
  schema.Field("speed", &ScrollBackground::speed);
  schema.Field("backgroundRenderer", &ScrollBackground::backgroundRenderer);
  schema.Field("allowScroll", &ScrollBackground::allowScroll);
}

void ScrollBackground::OnWake() {
  _thisTrans = Owner();
  rb2d = Owner().Get<Engine::RigidBody>();
  if (backgroundRenderer) {
    maxHeight = backgroundRenderer->WorldBounds().Size().y;
  } else {
    Vorn::Logger::LogWarning("Scroll Background Renderer is missing");
  }
  const Engine::Vec2 position = _thisTrans->Position();
  if (position.y != 0) _thisTrans->SetPosition({position.x, maxHeight});
}

void ScrollBackground::OnUpdate() {
  if (!allowScroll) return;
  rb2d->velocity = _cachedV2Speed;
  // At a height of 10, a tile at -10.2 goes to 9.8, not 10: adding keeps the overshoot, and so the
  // spacing of the two tiles.
  if (_thisTrans->Position().y < -maxHeight) _thisTrans->Translate({0, 2 * maxHeight});
}
