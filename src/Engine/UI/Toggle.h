#pragma once

#include "Engine/Scene/Signal.h"
#include "Engine/UI/Control.h"

namespace Engine {

/// Keeps at most one of the toggles below it on, as for tabs.
class ToggleGroup final : public Component {
 public:
  static void Describe(Schema<ToggleGroup>& schema);

  /// Shows the toggle at that place below it as the one that is on, without calling anyone: for tabs that follow what
  /// they switch, such as a page snap.
  void Choose(int index);
};

/// A switch that a click flips.
class Toggle : public Control {
 public:
  static void Describe(Schema<Toggle>& schema);

  bool IsOn() const { return isOn_; }
  void SetOn(bool on);
  void SetOnWithoutNotify(bool on);

  /// Objects that are active only while it is on, and only while it is off.
  Ref<Object> whenOn, whenOff;
  Signal<bool> onValueChanged;
  /// When it goes on.
  Signal<> onSelected;

 protected:
  void OnWake() override { ShowState(); }
  void OnClicked() override;

 private:
  std::vector<Ref<Toggle>> Rivals() const;
  void ShowState() const;

  bool isOn_ = false;
};

}  // namespace Engine
