/*
 * Keeps a stack of screens of which the last is on show. Show, ShowOnly and Hide each build a new
 * list and hand it to Replace, which stores it, hides the old top and shows the new one. An empty
 * stack stands for the default screen, so that one is never stored.
 */
#include "Engine/UI/ScreenStack.h"

#include "Engine/Scene/Describe.h"

namespace Engine {

REGISTER_COMPONENT(StackedScreen);
REGISTER_COMPONENT(ScreenStack);

void ScreenStack::Describe(Schema<ScreenStack>& schema) {
  schema.Field("defaultScreen", &ScreenStack::defaultScreen);
  schema.Operation("Show", &ScreenStack::Show);
  schema.Operation("ShowOnly", &ScreenStack::ShowOnly);
  schema.Operation("Hide", &ScreenStack::Hide);
  schema.Operation("HideTop", &ScreenStack::HideTop);
  schema.Operation("HideAll", &ScreenStack::HideAll);
}

void ScreenStack::Show(Ref<StackedScreen> screen) {
  if (screen == defaultScreen) return HideAll();
  auto stack = stack_;
  std::erase(stack, screen);
  stack.push_back(screen);
  Replace(std::move(stack));
}

void ScreenStack::ShowOnly(Ref<StackedScreen> screen) { Replace({screen}); }

void ScreenStack::Hide(Ref<StackedScreen> screen) {
  auto stack = stack_;
  if (std::erase(stack, screen) > 0) Replace(std::move(stack));
}

void ScreenStack::OnWake() {
  for (const Ref<StackedScreen>& screen : Owner().GetAllInChildren<StackedScreen>(Search::IncludeInactive)) {
    if (screen == defaultScreen) {
      screen->Owner().SetActive(true);
    } else if (screen != Current()) {
      // A screen shown before this wakes is already Current() and keeps its state.
      screen->ChangeVisibilityImmediate(false, true);
    }
  }
}

void ScreenStack::Replace(std::vector<Ref<StackedScreen>> stack) {
  std::erase_if(stack, [this](const Ref<StackedScreen>& screen) { return !screen || screen == defaultScreen; });
  const Ref<StackedScreen> before = Current();
  stack_ = std::move(stack);
  // Current() reads the new stack here, so showing the top screen again does not hide it first.
  if (before && before != Current() && before != defaultScreen) before->Hide();
  // The default screen stays behind the one that is leaving.
  if (const Ref<StackedScreen> top = Current(); top && (top != defaultScreen || !top->IsVisible())) top->Show();
}

}  // namespace Engine
