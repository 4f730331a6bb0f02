#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Time/Ease.h"

namespace Engine {
class Slider;
}

/// Loads the menu afresh behind a progress bar, after the server has changed the account.
class Reloading : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Reloading>& schema);

  Engine::Ref<Engine::Slider> slider;
  /// The seconds that the bar takes to fill once the menu is ready.
  float fakeLoadingTime = 1;
  Engine::Ease ease = Engine::Ease::Linear;

 protected:
  void OnStart() override;

 private:
  Engine::Routine Load(std::shared_ptr<Engine::SceneLoad> operation);
  void FillAndActivate(std::shared_ptr<Engine::SceneLoad> operation);
};
