/*
 * Shows and hides popups, a page and stacked screens, and checks events, visibility, drawing order
 * and what the pointer can hit. The fixture pauses the game, so transitions have to run on real
 * time. Popup events are collected in a list while calls are made, which shows both their number
 * and that they arrive inside the call. Tests let a second pass when they need a transition to be
 * over.
 */
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ScreenStack.h"
#include "Support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class ViewTest : public EngineTest {
 protected:
  ViewTest() {
    LoadSceneText(R"(
children:
  - use: ui/Canvas
    children:
      - {use: ui/Page, name: Home}
      - {use: ui/Popup, name: First}
      - {use: ui/Popup, name: Second}
      - name: Screens
        ScreenStack: Hud
        children:
          - {name: Hud, StackedScreen: }
          - {use: ui/Screen, name: Pause, active: true}
          - {use: ui/Screen, name: Count}
)");
    Time::SetScale(0);
    popup = Named("First")->Get<Popup>();
    popup->onShow.Subscribe(popup, [this] { events.push_back("show"); });
    popup->onHide.Subscribe(popup, [this] { events.push_back("hide"); });
  }

  static Ref<StackedScreen> ScreenNamed(const std::string& name) { return Named(name)->Get<StackedScreen>(); }

  /// Once all animations are over.
  static std::vector<std::string> ActiveScreens() {
    RunSeconds(1);
    std::vector<std::string> names;
    for (const auto& screen : Named("Screens")->GetAllInChildren<StackedScreen>())
      names.push_back(screen->Owner().Name());
    return names;
  }

  Ref<Popup> popup;
  std::vector<std::string> events;
};

TEST_F(ViewTest, EventsComeInsideTheCallOncePerChange) {
  // The popup starts hidden, so this is no change and raises no event.
  popup->Hide();
  popup->Show();
  popup->Show();
  EXPECT_THAT(events, ElementsAre("show"));
  popup->Hide();
  popup->Hide();
  // The second argument keeps the change silent: the popup opens and closes here without adding to
  // the list.
  popup->ChangeVisibility(true, true);
  popup->ChangeVisibilityImmediate(false, true);
  EXPECT_THAT(events, ElementsAre("show", "hide"));
  EXPECT_FALSE(popup->Owner().IsActive());
}

TEST_F(ViewTest, ShowingBringsToTheFrontAlsoAfterOtherCodeDeactivatedIt) {
  popup->Show();
  Named("Second")->Get<Popup>()->Show();
  // Raises no hide event, yet the next Show must notice that the popup is off and count as a
  // change.
  popup->Owner().SetActive(false);
  popup->Show();
  RunSeconds(1);
  EXPECT_THAT(events, ElementsAre("show", "show"));
  // Second was opened later and lay on top until First was shown again.
  EXPECT_EQ(Canvas::Raycast(Screen::kSize / 2.0f), Named("First/Frame"));
}

TEST_F(ViewTest, ALeavingPopupLetsThePointerThroughAndEndsUpInactive) {
  popup->ChangeVisibilityImmediate(true);
  popup->Hide();
  RunFrames(2);
  EXPECT_TRUE(Canvas::VisibleBounds(*Named("First/Frame")));
  // While it fades the frame can still be seen, but it must no longer catch the pointer.
  EXPECT_FALSE(Canvas::Raycast(Screen::kSize / 2.0f));
  RunSeconds(1);
  EXPECT_FALSE(popup->Owner().IsActive());

  // Activated without Show, the popup must still become visible and not keep the state in which it
  // left.
  popup->Owner().SetActive(true);
  RunSeconds(1);
  EXPECT_TRUE(Canvas::VisibleBounds(*Named("First/Frame")));
}

TEST_F(ViewTest, APopupReopenedWhileLeavingOrByItsHideEventStaysOpen) {
  popup->Show();
  popup->Hide();
  RunFrames(2);
  // The exit begun two frames ago would end by deactivating the popup; showing it again has to
  // call that off.
  popup->Show();
  RunSeconds(1);
  EXPECT_TRUE(Canvas::VisibleBounds(*Named("First/Frame")));

  // Show runs here inside the hiding call itself, so that call must not go on to close the popup
  // after the event.
  popup->onHide.Subscribe(popup, [this] { popup->Show(); });
  popup->ChangeVisibilityImmediate(false);
  RunSeconds(1);
  EXPECT_TRUE(Canvas::VisibleBounds(*Named("First/Frame")));
}

TEST_F(ViewTest, ASwipedPageKeepsItsPlace) {
  const Ref<Menu> page = The<Menu>();
  page->ChangeVisibilityImmediate(false);
  EXPECT_FALSE(page->IsVisible());
  // Unlike a popup, a hidden page stays active.
  EXPECT_TRUE(page->Owner().IsActive());
  page->Show();
  // Showing a page does not bring it to the front, which would change its order among its
  // siblings.
  EXPECT_EQ(page->Owner().SiblingIndex(), 0);
}

TEST_F(ViewTest, TheStackShowsItsTopOverTheDefaultScreen) {
  const Ref<ScreenStack> stack = The<ScreenStack>();
  // Pause is active in the scene text, but the stack keeps only its default screen on at the
  // start.
  EXPECT_THAT(ActiveScreens(), ElementsAre("Hud"));
  stack->Show(ScreenNamed("Pause"));
  stack->Show(ScreenNamed("Count"));
  stack->Show(ScreenNamed("Count"));
  // Only the top and the default screen show; Pause waits underneath.
  EXPECT_THAT(ActiveScreens(), ElementsAre("Hud", "Count"));
  stack->HideTop();
  // One step back reaches Pause, so showing Count twice put it on the stack once.
  EXPECT_THAT(ActiveScreens(), ElementsAre("Hud", "Pause"));

  stack->Show(ScreenNamed("Count"));
  // Removes a screen from below the top, so the next step back skips it and lands on the default
  // screen.
  stack->Hide(ScreenNamed("Pause"));
  EXPECT_EQ(stack->Current(), ScreenNamed("Count"));
  stack->HideTop();
  // With only the default screen left, this has no effect.
  stack->HideTop();
  EXPECT_EQ(stack->Current(), stack->defaultScreen);
  EXPECT_THAT(ActiveScreens(), ElementsAre("Hud"));

  stack->Show(ScreenNamed("Pause"));
  stack->Show(ScreenNamed("Count"));
  // Clears both screens from the stack in one call.
  stack->ShowOnly(stack->defaultScreen);
  EXPECT_THAT(ActiveScreens(), ElementsAre("Hud"));
}

}  // namespace
