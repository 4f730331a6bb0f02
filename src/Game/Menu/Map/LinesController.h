#pragma once

#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

/// Lights the map's dotted road as far as the player has come.
class LinesController : public Engine::Component {
 public:
  static void Describe(Engine::Schema<LinesController>& schema);

  void UpdateLines();
  /// Lit up to that level, and grey beyond.
  void DrawLines(int current);

  /// The dots from each level to the next; this object's children unless given.
  std::vector<Engine::Ref<Engine::Object>> lines;
  Engine::Sprite spriteDot, spriteDotGrey;

 protected:
  void OnWake() override;
};
