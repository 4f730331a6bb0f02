#include "Engine/UI/SceneLoader.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Slider.h"

namespace Engine {

REGISTER_COMPONENT(SceneLoader);

void SceneLoader::Describe(Schema<SceneLoader>& schema) {
  schema.Field("screen", &SceneLoader::screen).Required();
  schema.Field("bar", &SceneLoader::bar);
  schema.Field("minSeconds", &SceneLoader::minSeconds);
  schema.Operation("LoadScene", &SceneLoader::LoadScene);
}

void SceneLoader::LoadScene(std::string name) {
  if (!IsLoading()) loading_ = RunUntilDestroyed(this, Load(std::move(name)));
}

Routine SceneLoader::Load(std::string name) {
  screen->SetActive(true);
  if (bar) bar->SetValue(0);
  co_await NextFrame();  // the screen is drawn before the work holds up a frame

  const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground(std::move(name));
  load->allowActivation = false;
  for (float shown = 0; shown < 1;) {
    co_await NextFrame();
    // The scenes let go of a load that has failed or been replaced.
    if (load.use_count() == 1) {
      screen->SetActive(false);
      co_return;
    }
    shown = MoveTowards(shown, load->progress / SceneLoad::kReady, minSeconds > 0 ? Time::RealDelta() / minSeconds : 1);
    if (bar) bar->SetValue(shown);
  }
  Time::SetScale(1);
  load->allowActivation = true;
}

}  // namespace Engine
