#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {
class CanvasGroup;
}

/// Lets a popup show the world, which lies under all of the UI: while the popup is open, the siblings behind it are
/// neither drawn nor pressed. They stay active, so that their timers run on. A part of them may stay in sight, as the
/// counters along the top do over the map.
class WindowOnWorld : public Engine::Component {
 public:
  static void Describe(Engine::Schema<WindowOnWorld>& schema);

  Engine::Ref<Engine::Object> keepInSight;

 protected:
  void OnDisable() override;

 private:
  void OnLateUpdate() override;

  /// Covers the object whole, or, when it holds the part kept in sight, each of its other parts.
  void CoverAround(Engine::Object& object, bool covered);
  void Cover(Engine::Object& sibling, bool covered);

  std::vector<Engine::Ref<Engine::CanvasGroup>> covers_;
};
