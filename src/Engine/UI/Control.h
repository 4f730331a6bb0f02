#pragma once

#include "Engine/UI/Look.h"
#include "Engine/UI/Pointer.h"
#include "Engine/UI/Widget.h"

namespace Engine {

/// What the player can press. It takes the pointer on its whole rectangle and on its children's images. It sinks and
/// darkens while held, in real time and without touching the object's scale, and is grey while not interactable.
class Control : public Widget, public PressHandler, public Styler {
 public:
  static void Describe(Schema<Control>& schema);

  /// Raised when the player works a control that has `clickSound` set. The game plays the sound.
  static inline Event<> ClickSoundWanted;

  void SetInteractable(bool value) { interactable = value; }
  /// Enabled and interactable, in groups that are too.
  bool IsUsable() const;
  bool IsPressed() const { return pressed_; }

  bool interactable = true;
  bool clickSound = false;
  float pressedScale = 0.94f;
  Color pressedTint{0.82f, 0.82f, 0.82f};
  bool greyWhenDisabled = true;
  Color disabledTint{0.75f, 0.75f, 0.75f};

 protected:
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  /// For a control that should not move or darken as a whole.
  void DropPressedLook();
  /// The player clicked it while it was usable.
  virtual void OnClicked() {}

 private:
  void Style(Look& look) const override;
  /// 0 at rest and 1 when held down; a little below 0 as it springs back.
  float Depth() const;
  void SetPressed(bool pressed);

  bool pressed_ = false;
  float depthAtChange_ = 0;
  double changedAt_ = 0;
};

}  // namespace Engine
