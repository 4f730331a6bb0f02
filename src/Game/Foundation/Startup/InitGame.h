#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Scenes.h"

/// Leaves the logo for the demo on the first launch, and for the menu on later ones.
class InitGame : public Engine::Component {
 public:
  static constexpr int kNoUpdate = -1;
  static constexpr int kForcedUpdate = 0;
  static constexpr int kOptionalUpdate = 2;

  // What the server's session leaves for the menu to act on: an update notice, and a request to reload.
  static inline int NotifyUpdate = kNoUpdate;
  static inline bool FLAG_RELOAD = false;

 protected:
  void OnStart() override;

 private:
  Engine::Routine DelayLoadScene(std::shared_ptr<Engine::SceneLoad> operation);
};
