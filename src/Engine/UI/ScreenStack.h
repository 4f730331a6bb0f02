#pragma once

#include <vector>

#include "Engine/UI/AnimatedView.h"

namespace Engine {

/// A view that a `ScreenStack` shows and hides.
class StackedScreen : public AnimatedView {};

/// Shows one screen at a time over a default screen that always shows. A screen that is covered is hidden, and comes
/// back when those above it have closed. The screens are below it in the hierarchy, and all but the default start
/// hidden.
class ScreenStack final : public Component {
 public:
  static void Describe(Schema<ScreenStack>& schema);

  /// The top screen, or the default one.
  Ref<StackedScreen> Current() const { return stack_.empty() ? defaultScreen : stack_.back(); }

  /// Puts it on top, also when it is already further down.
  void Show(Ref<StackedScreen> screen);
  /// Closes all the others.
  void ShowOnly(Ref<StackedScreen> screen);
  /// Closes it, wherever it is in the stack.
  void Hide(Ref<StackedScreen> screen);
  void HideTop() { Hide(Current()); }
  /// Leaves the default screen.
  void HideAll() { ShowOnly(defaultScreen); }

  Ref<StackedScreen> defaultScreen;

 protected:
  void OnWake() override;

 private:
  void Replace(std::vector<Ref<StackedScreen>> stack);

  std::vector<Ref<StackedScreen>> stack_;  // without the default screen
};

}  // namespace Engine
