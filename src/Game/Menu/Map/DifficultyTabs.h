#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {
class Text;
}

/// Marks the map's current difficulty, which the level popup changes too, and counts the stars won in it.
class DifficultyTabs : public Engine::Component {
 public:
  static void Describe(Engine::Schema<DifficultyTabs>& schema);

  std::vector<Engine::Ref<Engine::Object>> marks;
  Engine::Ref<Engine::Text> stars;

 protected:
  void OnEnable() override { Refresh(); }

 private:
  void OnLateUpdate() override;
  void Refresh();

  int shown_ = 0;
};
