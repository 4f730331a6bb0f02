/*
 * Shows and hides a whole view by driving the elements inside it. Enter activates the object and
 * plays or jumps its elements in; Leave plays them out or ends at once. An animated hide ends
 * later, when a timer as long as the slowest element calls OnAnimationOutEnd. The shared state_
 * decides whether such an end still applies, so it is set before anything else can react.
 */
#include "Engine/UI/AnimatedView.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/AnimatedElement.h"

namespace Engine {

REGISTER_COMPONENT(Popup);
REGISTER_COMPONENT(SideMenu);
REGISTER_COMPONENT(Menu);

void AnimatedView::Describe(Schema<AnimatedView>& schema) {
  schema.Field("onShow", &AnimatedView::onShow);
  schema.Field("onHide", &AnimatedView::onHide);
  schema.Operation("Show", &AnimatedView::Show);
  schema.Operation("Hide", &AnimatedView::Hide);
}

void Menu::Describe(Schema<Menu>& schema) {
  schema.Extends<AnimatedView>();
  schema.Field("PreviousMenu", &Menu::PreviousMenu);
  schema.Field("NextMenu", &Menu::NextMenu);
  schema.Field("ignoreEventsOnInitialization", &Menu::ignoreEventsOnInitialization);
  schema.Field("keepsPlace", &Menu::keepsPlace);
}

void AnimatedView::ChangeVisibility(bool visible, bool trivial) {
  // Under an inactive parent there is nothing to animate, so the view leaves at once.
  visible ? Enter(true, trivial) : Leave(Owner().IsActiveInHierarchy(), trivial);
}

void AnimatedView::ChangeVisibilityImmediate(bool visible, bool trivial) {
  visible ? Enter(false, trivial) : Leave(false, trivial);
}

void AnimatedView::Enter(bool animated, bool trivial) {
  // Taken before state_ and the active flag change. A second Show on a shown view neither replays
  // the animation nor raises onShow.
  const bool isChange = state_ != State::Shown || !Owner().IsActive();
  state_ = State::Shown;
  if (!KeepsPlace()) Owner().BringToFront();
  Owner().SetActive(true);
  if (state_ != State::Shown) return;  // something inside it closed it again on waking

  if (!animated) {
    OnAnimationInEnd();
  } else if (isChange) {
    OnAnimationIn();
  }
  if (isChange && !trivial) onShow.Raise();
}

void AnimatedView::Leave(bool animated, bool trivial) {
  const bool isChange = state_ == State::Shown || IsVisible();
  state_ = State::Hidden;
  // Hiding again during the way out does not restart the timer, but an immediate hide still
  // finishes it below without a second onHide.
  if (animated && isChange) OnAnimationOut();
  // Raised while it is still active, so that its listeners can start routines.
  if (isChange && !trivial) onHide.Raise();
  if (!animated) OnAnimationOutEnd();
}

void AnimatedView::OnAnimationIn() {
  animationEnd_.Cancel();
  for (const Ref<AnimatedElement>& element : Elements()) element->Play(true);
}

void AnimatedView::OnAnimationOut() {
  float longest = 0;
  for (const Ref<AnimatedElement>& element : Elements()) {
    element->Play(false);
    longest = std::max(longest, element->hideSeconds);
  }
  animationEnd_.Cancel();
  animationEnd_ = DelayedCall(this, longest, [this] { OnAnimationOutEnd(); }).InRealTime();
}

void AnimatedView::OnAnimationInEnd() {
  if (state_ == State::Shown) JumpElementsTo(true);
}

void AnimatedView::OnAnimationOutEnd() {
  // An immediate show does not cancel the timer of an earlier hide; this test makes that late end
  // harmless.
  if (state_ != State::Hidden) return;
  if (KeepsPlace()) return JumpElementsTo(false);
  // Left ready to come in, also for code that only activates the object.
  state_ = State::Untold;
  JumpElementsTo(true);
  Owner().SetActive(false);
}

void AnimatedView::Style(Look& look) const {
  // A page that keeps its place goes on taking the pointer while hidden.
  if (state_ == State::Hidden && !KeepsPlace()) look.takesPointer = false;
}

void AnimatedView::JumpElementsTo(bool shown) const {
  for (const Ref<AnimatedElement>& element : Elements()) element->JumpTo(shown);
}

std::vector<Ref<AnimatedElement>> AnimatedView::Elements() const {
  auto elements = Owner().GetAllInChildren<AnimatedElement>(Search::IncludeInactive);
  std::erase_if(elements, [this](const Ref<AnimatedElement>& element) {
    return element->Owner().GetInParents<AnimatedView>().Get() != this;
  });
  return elements;
}

}  // namespace Engine
