#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {
class CanvasGroup;
}

/// Lets a popup show the world, which lies under all of the UI: while the popup is open, the siblings behind it are
/// neither drawn nor pressed. They stay active, so that their timers run on.
class WindowOnWorld : public Engine::Component {
 protected:
  void OnDisable() override;

 private:
  void OnLateUpdate() override;

  void Cover(Engine::Object& sibling, bool covered);

  std::vector<Engine::Ref<Engine::CanvasGroup>> covers_;
};
