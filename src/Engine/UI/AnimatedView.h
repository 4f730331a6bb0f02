#pragma once

#include <vector>

#include "Engine/Scene/Signal.h"
#include "Engine/UI/Look.h"
#include "Engine/UI/Widget.h"

namespace Engine {

class AnimatedElement;

/// What pages, popups, side menus and stacked screens share: each is shown and hidden as a whole, together with the
/// `AnimatedElement`s inside it. Showing activates it and brings it in front of its siblings. Hiding lets the pointer
/// through at once, and deactivates it when its elements have left.
class AnimatedView : public Widget, public Styler {
 public:
  static void Describe(Schema<AnimatedView>& schema);

  /// Raises `onShow` or `onHide` inside the call, unless the change is `trivial` or is no change.
  void ChangeVisibility(bool visible, bool trivial = false);
  void ChangeVisibilityImmediate(bool visible, bool trivial = false);
  void Show() { ChangeVisibility(true); }
  void Hide() { ChangeVisibility(false); }

  /// False from the moment it starts to leave.
  bool IsVisible() const { return state_ != State::Hidden && Owner().IsActive(); }

  Signal<> onShow, onHide;

 protected:
  /// A subclass with an animation of its own overrides these, and reports each end.
  virtual void OnAnimationIn();
  virtual void OnAnimationOut();
  void OnAnimationInEnd();
  void OnAnimationOutEnd();

  /// Whether it stays active while hidden, and where it is among its siblings when shown.
  virtual bool KeepsPlace() const { return false; }

 private:
  /// While `Untold`, the object's own switch says whether it shows.
  enum class State { Untold, Shown, Hidden };

  void Style(Look& look) const override;
  void Enter(bool animated, bool trivial);
  void Leave(bool animated, bool trivial);
  void JumpElementsTo(bool shown) const;
  /// Without those of the views inside it.
  std::vector<Ref<AnimatedElement>> Elements() const;

  State state_ = State::Untold;
  Task animationEnd_;
};

/// A view that opens over the page.
class Popup : public AnimatedView {};

/// A view that slides in from an edge.
class SideMenu : public AnimatedView {};

/// One of the pages of which a menu shows one at a time.
class Menu : public AnimatedView {
 public:
  static void Describe(Schema<Menu>& schema);

  Ref<Menu> PreviousMenu, NextMenu;
  /// Asks whoever shows the first page to do so without its `onShow`.
  bool ignoreEventsOnInitialization = false;
  /// For a page of a `PageSnap`, which has to be there to be swiped to.
  bool keepsPlace = false;

 private:
  bool KeepsPlace() const override { return keepsPlace; }
};

}  // namespace Engine
