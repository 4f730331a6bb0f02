#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Sprite.h"

namespace Engine {

/// A drawable with a colour and perhaps a sprite, in the world or in the UI: what tweens and clips drive.
class Visual : public Drawable {
 public:
  static void Describe(Schema<Visual>& schema);

  void SetColor(Color value) { color = value; }
  void SetAlpha(float alpha) { color.a = alpha; }
  /// Does nothing for a visual that shows no sprite.
  virtual void SetSprite(const Sprite& /*sprite*/) {}
  virtual Sprite GetSprite() const { return {}; }

  Color color = kWhite;
};

}  // namespace Engine
