#pragma once

#include "Engine/UI/Graphic.h"

namespace Engine {

/// The edge that a partly filled image grows from, or the way that it sweeps round from the top.
enum class Fill { None, Left, Right, Bottom, Top, Clockwise, CounterClockwise };

/// Stretches a sprite over its rectangle, or without one fills it with its colour. A sprite with a border is sliced.
/// A rectangle that is written without a size takes the sprite's.
class Image : public Graphic {
 public:
  static void Describe(Schema<Image>& schema);

  void SetSprite(const Sprite& value) override { sprite = value; }
  Sprite GetSprite() const override { return sprite; }
  void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
  void SetGrey(bool value) { grey = value; }
  void SetNativeSize();

  Sprite sprite;
  Fill fill = Fill::None;
  float fillAmount = 1;
  /// Shows the sprite as large as fits, in the middle, without distorting it.
  bool keepAspect = false;
  /// Repeats the sprite at its own size.
  bool tiled = false;
  float borderScale = 1;
  bool grey = false;
  bool additive = false;

 protected:
  void OnAssembled() override;
  void Draw(DrawList& list) override;

 private:
  Bounds Area() const;
  void DrawPart(DrawList& list, const Bounds& area, const Bounds& part) const;
  void DrawSweep(DrawList& list, const Bounds& area, float amount) const;
};

}  // namespace Engine
