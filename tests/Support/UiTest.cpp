/*
 * Feeds the pointer's events to the input and runs frames after each, so that a press, a move and
 * a release are handled one by one.
 */
#include "Support/UiTest.h"

#include "Engine/Core/Strings.h"
#include "Engine/Input/Input.h"

using namespace Engine;

void UiTest::LoadCanvas(const std::string& children) {
  // The newline put in front gives the first line its two spaces too: "- name: A" becomes "\n  -
  // name: A".
  LoadSceneText("children:\n- name: UI\n  Canvas:\n  children:" + ReplaceAll("\n" + children, "\n", "\n  "));
}

// Rounded, because the way through the world's units is not exact.
Bounds UiTest::BoundsOf(const std::string& path) {
  const Bounds bounds = On<RectTransform>(path)->ScreenBounds();
  return {glm::round(bounds.min), glm::round(bounds.max)};
}

void UiTest::Press(Vec2 point) {
  Input::Feed::MovePointer(point);
  Input::Feed::PressPointer();
  RunFrames();
}

void UiTest::Release() {
  Input::Feed::ReleasePointer();
  RunFrames();
}

void UiTest::Tap(Vec2 point) {
  Press(point);
  Release();
}

void UiTest::Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  // Starts at 1, as the press was already at `from`; of 10 frames the last lands on `to`.
  for (int frame = 1; frame <= frames; ++frame) {
    Input::Feed::MovePointer(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    RunFrames();
  }
  Release();
}
