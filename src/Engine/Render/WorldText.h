#pragma once

#include <string>

#include "Engine/Render/Visual.h"

namespace Engine {

/// A short text in the world, such as a score that floats up. Its lines are centred on the object's height.
class WorldText : public Visual {
 public:
  enum class Align { Left, Center, Right };

  static void Describe(Schema<WorldText>& schema);

  void SetText(std::string value) { text = std::move(value); }

  std::string text;
  /// These two are in the picture's units, as in the UI.
  float size = 32;
  float outline = 0;
  Color outlineColor = kBlack;
  bool bold = true;
  Align align = Align::Center;

 protected:
  void Draw(DrawList& list) override;

 private:
  void DrawLines(DrawList& list, Color ink, float spread) const;
};

}  // namespace Engine
