/*
 * Spreads one speed over a scene's parallax sets and stacks the next set on the one that leaves.
 * OnStart shares the speed first and then looks for a change each frame, so writing `speed`
 * directly works as well as ForceChangeSpeed. Hand-overs go through NextParallaxDynamic, called
 * from outside or by RunChain, and `indexParallaxDynamic` tells which one is next.
 */
#include "Game/Stages/Parallax/DecorationController.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Describe.h"
#include "Game/Stages/Parallax/LayerDrift.h"

namespace {

/// Puts `tile` on top of `base`, centred over it, by the heights of their pictures.
void Stack(Engine::Object& tile, const Engine::Object& base) {
  // Half of each height lies between the centres: pictures 10 and 6 high end up 8 apart, with
  // their edges touching if each is centred on its object's position.
  const float rise = (base.Get<Engine::SpriteRenderer>()->WorldBounds().Size().y +
                      tile.Get<Engine::SpriteRenderer>()->WorldBounds().Size().y) /
                     2;
  tile.SetPosition(base.Position() + Engine::Vec2(0, rise));
}

}  // namespace

REGISTER_COMPONENT(DecorationController);

void DecorationController::Describe(Engine::Schema<DecorationController>& schema) {
  schema.Field("speed", &DecorationController::speed);
  schema.Field("parallaxDynamics", &DecorationController::parallaxDynamics);
  schema.Field("layerDriftIdles", &DecorationController::layerDriftIdles);
  schema.Field("indexParallaxDynamic", &DecorationController::indexParallaxDynamic);
  schema.Field("autoNextParallaxDynamic", &DecorationController::autoNextParallaxDynamic);
  schema.Operation("ForceChangeSpeed", &DecorationController::ForceChangeSpeed);
  schema.Operation("NextParallaxDynamic", &DecorationController::NextParallaxDynamic);
}

void DecorationController::ParallaxDynamic::Describe(Engine::Schema<ParallaxDynamic>& schema) {
  schema.Field("parallaxRoot", &ParallaxDynamic::parallaxRoot).Required();
  schema.Field("parallaxNext", &ParallaxDynamic::parallaxNext).Required();
  schema.Field("duration", &ParallaxDynamic::duration);
}

void DecorationController::ParallaxDynamic::ActiveNextParallax() const {
  // Otherwise the lower tile would wrap round to the top of the upper one, just where the next set
  // is about to stand.
  parallaxRoot->useLoop = false;
  // By objects, not renderers: a set that waits for its turn may not have been set up yet.
  const auto& leaving = parallaxRoot->Elements.at(0).Objects;
  const auto& coming = parallaxNext->Elements.at(0).Objects;
  // A looping set keeps its tiles in order from the bottom up, so index 1 is the upper of two.
  // Both sets must hold two objects by now, as at() throws on a missing one.
  Stack(*coming.at(0), *leaving.at(1));
  Stack(*coming.at(1), *coming.at(0));
  parallaxNext->activeUpdate = true;
}

void DecorationController::OnStart() {
  ShareSpeed();
  Engine::EachFrame(this, [this] {
    if (speed != sharedSpeed_) ShareSpeed();
  });
  if (autoNextParallaxDynamic) Run(RunChain());
}

void DecorationController::ShareSpeed() {
  sharedSpeed_ = speed;
  for (const ParallaxDynamic& step : parallaxDynamics) step.parallaxRoot->Speed = step.parallaxNext->Speed = -speed;
  for (const Engine::Ref<LayerDrift>& idle : layerDriftIdles) idle->Speed = -speed;
}

Engine::Routine DecorationController::RunChain() {
  for (size_t step = 0; step < parallaxDynamics.size(); ++step) {
    // The waits add up: durations of 10 and 20 hand over 10 and 30 seconds after the start.
    co_await Engine::Seconds(parallaxDynamics[step].duration);
    NextParallaxDynamic();
  }
}

void DecorationController::NextParallaxDynamic() {
  if (indexParallaxDynamic < std::ssize(parallaxDynamics))
    parallaxDynamics.at(indexParallaxDynamic++).ActiveNextParallax();
}
