/*
 * Loads the Menu scene in the background while a slider shows the progress. Load polls until the
 * scene is ready, then FillAndActivate runs the bar to its end and lets the scene open.
 */
#include "Game/Foundation/Routing/Reloading.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Time/Tweens.h"
#include "Engine/UI/Slider.h"

namespace {

constexpr float kPollInterval = 0.1f;
/// The share of the bar that shows real progress.
constexpr float kRealShare = 0.3f;

}  // namespace

REGISTER_COMPONENT(Reloading);

void Reloading::Describe(Engine::Schema<Reloading>& schema) {
  schema.Field("slider", &Reloading::slider).Required();
  schema.Field("fakeLoadingTime", &Reloading::fakeLoadingTime);
  schema.Field("ease", &Reloading::ease);
}

void Reloading::OnStart() {
  const auto load = Engine::Scenes::LoadInBackground("Menu");
  // Held back at once, or the menu could open before the bar is full.
  load->allowActivation = false;
  Run(Load(load));
}

Engine::Routine Reloading::Load(std::shared_ptr<Engine::SceneLoad> operation) {
  while (operation->progress < Engine::SceneLoad::kReady) {
    // A progress of 0.5 puts the bar at 0.15.
    slider->SetValue(operation->progress * kRealShare);
    co_await Engine::Seconds(kPollInterval);
  }
  if (!operation->isDone) FillAndActivate(operation);
}

void Reloading::FillAndActivate(std::shared_ptr<Engine::SceneLoad> operation) {
  // Starts where the polling left the bar, so it does not jump.
  Engine::Tweens::Between(slider, slider->GetValue(), 1, fakeLoadingTime,
                          [bar = slider](float value) { bar->SetValue(value); })
      .Eased(ease)
      .OnComplete(this, [operation] { operation->allowActivation = true; });
}
