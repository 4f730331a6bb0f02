#include "Game/Stages/Parallax/DecorationController.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Describe.h"
#include "Game/Stages/Parallax/LayerDrift.h"

namespace {

void Stack(const Engine::SpriteRenderer& tile, const Engine::SpriteRenderer& base) {
  const float rise = (base.WorldBounds().Size().y + tile.WorldBounds().Size().y) / 2;
  tile.Owner().SetPosition(base.Owner().Position() + Engine::Vec2(0, rise));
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
  parallaxRoot->useLoop = false;
  const auto& leaving = parallaxRoot->Elements.at(0).ObjectRenderers;
  const auto& coming = parallaxNext->Elements.at(0).ObjectRenderers;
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
    co_await Engine::Seconds(parallaxDynamics[step].duration);
    NextParallaxDynamic();
  }
}

void DecorationController::NextParallaxDynamic() {
  if (indexParallaxDynamic < std::ssize(parallaxDynamics))
    parallaxDynamics.at(indexParallaxDynamic++).ActiveNextParallax();
}
