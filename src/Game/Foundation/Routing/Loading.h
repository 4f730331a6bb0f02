#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class SceneLoader;
}

/// Sends the play that the menu has chosen to its battle scene.
class Loading : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Loading>& schema);

  Engine::Ref<Engine::SceneLoader> bl;

 protected:
  void OnStart() override;

 private:
  void StartIntercept() const;
  void StartAssault() const;
  void StartCampaign() const;
};
