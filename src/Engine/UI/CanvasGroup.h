#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/Look.h"

namespace Engine {

/// Fades, locks or lets the pointer through a whole subtree.
class CanvasGroup final : public Component, public Styler {
 public:
  static void Describe(Schema<CanvasGroup>& schema);

  /// False when an enabled group at or above the object is not interactable.
  static bool AllowsInteraction(const Object& object);

  void SetAlpha(float value) { alpha = value; }
  void SetInteractable(bool value) { interactable = value; }

  float alpha = 1;
  /// When false the controls below keep their look and still stop the pointer, but do nothing.
  bool interactable = true;
  bool blocksRaycasts = true;

 private:
  void Style(Look& look) const override;
};

}  // namespace Engine
