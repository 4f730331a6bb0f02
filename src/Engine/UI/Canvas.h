#pragma once

#include <optional>

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Screen.h"

namespace Engine {

/// The top of a tree of UI. It covers the picture, over the world and over canvases of a lower `order`, and draws all
/// that is below it in hierarchy order, sprites and particles too. A canvas inside another only takes its own turn.
///
/// Its local unit is a pixel of the picture, while world positions below it are those of a camera at rest.
class Canvas final : public Drawable {
 public:
  static void Describe(Schema<Canvas>& schema);

  /// The frontmost object that takes the pointer at a screen point; empty when there is none.
  static Ref<Object> Raycast(Vec2 point);
  /// All of them, front to back.
  static std::vector<Ref<Object>> RaycastAll(Vec2 point);
  /// The part of the object's rectangle, or without one its position, that masks and the picture's edge leave.
  /// Nothing when it is inactive, faded out or scaled away. What may be drawn over it is not considered.
  static std::optional<Bounds> VisibleBounds(const Object& object);
  /// From an object's own space to screen points, on a canvas or off.
  static Affine ToScreen(const Object& object);

  int SortingOrder() const override { return inWorld ? order : kOverlayOrder + order; }
  bool IsGroup() const override { return true; }

  /// Sizes it to the picture. Call it after changing the scaler.
  void FitToPicture();

  /// Makes it part of the world instead: seen through the camera, sorted among the sprites, and placed, sized and
  /// scaled as its object is written.
  bool inWorld = false;

 protected:
  void OnWake() override { FitToPicture(); }
  void OnEnable() override;
  void OnDisable() override;
  void Draw(DrawList& list) override;

 private:
  Affine View() const;
};

/// Lets the canvas on its object be laid out for another size than the picture's.
class CanvasScaler final : public Component {
 public:
  static void Describe(Schema<CanvasScaler>& schema);

  /// 0 keeps the reference width, 1 the reference height.
  void SetMatchWidthOrHeight(float match);
  /// Pixels of the picture for a unit of the canvas.
  float ScaleFactor() const;

  Vec2 referenceResolution = Screen::kSize;

 private:
  float match_ = 0;
};

}  // namespace Engine
