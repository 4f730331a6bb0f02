/*
 * Sends taps, drags, wheel turns and typed text to canvases built from YAML and checks which
 * widget reacts. The screen is 720 by 1280, so an object without a position sits around kMiddle,
 * and most coordinates follow from its size. Gestures need frames to take effect, which is why a
 * test feeds input first and reads state after. Immediate buttons are tested too; they exist only
 * while a task asks for them in each frame.
 */
#include "Engine/Input/Input.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Gui.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RecycledList.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Support/UiTest.h"

using namespace Engine;

namespace {

constexpr Vec2 kMiddle{360, 640};

class PointerTest : public UiTest {
 protected:
  // Subscribes without an owner, so the count goes on even when the button's object is destroyed.
  void CountClicks(const std::string& path) {
    On<Button>(path)->onClick.Subscribe(kForever, [this] { ++clicks; });
  }

  int clicks = 0;
};

TEST_F(PointerTest, OnlyAUsableUncoveredButtonClicks) {
  LoadCanvas(R"(
- {name: Ok, RectTransform: {size: 100}, CanvasGroup: , Button: , children: [{name: Icon, Image: }]}
- {name: Blocker, active: false, InputBlocker: })");
  CountClicks("Ok");
  Tap("Ok");
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(Pointer::IsOverUi());

  // Pressed on the button but released outside it, at 600 where the button ends at 410, so it is
  // no click.
  Drag(kMiddle, {600, 640});
  EXPECT_FALSE(Pointer::IsOverUi());
  // From here each tap is stopped by one cause alone: the button's flag, its group's flag, then
  // the blocker. Each is undone before the next, or an earlier cause could hide a broken later
  // one.
  On<Button>("Ok")->interactable = false;
  Tap("Ok");
  On<Button>("Ok")->interactable = true;
  On<CanvasGroup>("Ok")->interactable = false;
  Tap("Ok");
  On<CanvasGroup>("Ok")->interactable = true;
  Named("Blocker")->SetActive(true);
  Tap("Ok");
  Named("Blocker")->SetActive(false);
  Press(kMiddle);
  // The button disappears between press and release, and the release must cope with a target that
  // is gone.
  Named("Ok")->Destroy();
  RunFrames();
  Release();
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, RaysRespectCanvasOrderMasksAndScale) {
  LoadCanvas(R"(
- {name: Raised, Canvas: 1, RectTransform: {size: 20}, Image: }
- {name: Window, RectTransform: {size: 100}, Mask: , children: [{name: Wide, RectTransform: {size: 400}, Image: }]}
- {name: Gone, scale: 0, Image: })");
  // Raised comes first in the list and would lie under Window, but its own canvas with order 1
  // puts it on top.
  EXPECT_EQ(Canvas::Raycast(kMiddle), Named("Raised"));
  EXPECT_EQ(Canvas::Raycast(kMiddle + 40.0f), Named("Wide"));
  // The mask reaches 50 from the middle, so at 60 Wide is cut off although it extends to 200.
  EXPECT_FALSE(Canvas::Raycast(kMiddle + 60.0f));
  EXPECT_NEAR(Canvas::VisibleBounds(*Named("Wide"))->Size().x, 100, 0.01);
  EXPECT_FALSE(Canvas::VisibleBounds(*Named("Gone")));
}

TEST_F(PointerTest, ADragScrollsInsteadOfClickingAndGoesToTheViewOfItsAxis) {
  LoadCanvas(R"(
- name: Pages
  ScrollView: Horizontal
  children:
    - name: Strip
      RectTransform: {anchor: left, size: [1440, 1280]}
      children:
        - name: List
          RectTransform: {anchor: left, size: [720, 1280]}
          ScrollView: Vertical
          children: [{name: Row, RectTransform: {anchor: stretch-top, size: [0, 4000]}, Button: }])");
  CountClicks("Row");
  const Ref<ScrollView> pages = On<ScrollView>("Pages");
  const Ref<ScrollView> list = On<ScrollView>("List");

  // The gesture is mostly vertical, so the inner list takes it whole and the pages ignore its 30
  // pixels sideways.
  Drag(kMiddle, kMiddle + Vec2(-30, 200));
  const float released = list->VerticalPosition();
  // Position 1 is the top. The list can scroll 4000 - 1280 = 2720, so 200 pixels lower it by about
  // 0.07.
  EXPECT_LT(released, 0.95f);
  RunSeconds(4);
  const float rested = list->VerticalPosition();
  EXPECT_LT(rested, released - 0.02f) << "it coasts";
  EXPECT_EQ(pages->HorizontalPosition(), 0);

  Drag(kMiddle, kMiddle + Vec2(-200, 30));
  // The strip can scroll 1440 - 720 = 720 pixels, so a drag of 200 gives nearly 0.28.
  EXPECT_GT(pages->HorizontalPosition(), 0.2f);
  EXPECT_EQ(list->VerticalPosition(), rested);
  EXPECT_EQ(clicks, 0);

  Drag({100, 640}, {104, 644});
  EXPECT_EQ(clicks, 1) << "a shaky tap is still a tap";

  Input::Feed::TurnWheel(100);
  RunFrames();
  // The wheel stops exactly at the top, whereas the drag below may pull the content past it.
  EXPECT_EQ(list->VerticalPosition(), 1);
  Drag({100, 640}, {100, 300});
  EXPECT_GT(list->VerticalPosition(), 1);
  RunSeconds(1);
  EXPECT_EQ(list->VerticalPosition(), 1) << "it springs back";
}

TEST_F(PointerTest, ALongListHoldsOnlyTheRowsInView) {
  AddFile("templates/Row.yaml", "{RectTransform: {anchor: stretch-top, size: [0, 90]}, Text: }");
  LoadCanvas("- {name: List, RectTransform: {size: [600, 500]}, RecycledList: {rows: [Row], spacing: 10}}");
  const Ref<RecycledList> list = On<RecycledList>("List");
  // The callback fetches a row through NewRow and fills it in; the list asks for a row by index
  // only when it is needed.
  list->Init(10000, [&](int index) {
    const Ref<Object> row = list->NewRow();
    row->Get<Text>()->SetNumber(index);
    return row;
  });
  Drag({360, 400}, {360, 880});
  RunSeconds(1);
  // Rows lie 90 + 10 = 100 apart, so 480 pixels upwards push the first one out of the view.
  EXPECT_FALSE(list->ShownRow(0));

  list->SetVerticalPosition(0);
  RunFrames();
  EXPECT_EQ(list->ShownRow(9999)->Get<Text>()->GetText(), "9999");
  // The last row rests on the lower edge of the view, 640 - 250 = 390, without spacing after it.
  EXPECT_NEAR(list->ShownRow(9999)->Get<RectTransform>()->ScreenBounds().min.y, 390, 0.5);
  // A view of 500 touches at most six rows that lie 100 apart.
  EXPECT_LE(list->content->Owner().ChildCount(), 6);

  list->SetCount(2, false);
  EXPECT_EQ(list->Owner().GetAllInChildren<Text>().size(), 2);
  // Two rows do not fill the view; they hang from its upper edge, 640 + 250 = 890.
  EXPECT_NEAR(list->ShownRow(0)->Get<RectTransform>()->ScreenBounds().max.y, 890, 0.5);
}

TEST_F(PointerTest, AListThatContentFillsNumbersItsRowsUntilCodeTakesOver) {
  AddFile("terms/test.yaml", "test_pilot: {en: 'Pilot {0}', es: 'Piloto {0}'}");
  AddFile("templates/Row.yaml", "{RectTransform: {anchor: stretch-top, size: [0, 100]}, Text: test_pilot}");
  LoadCanvas("- {name: List, RectTransform: {size: [600, 500]}, RecycledList: {rows: [Row], count: 10000}}");
  const Ref<RecycledList> list = On<RecycledList>("List");
  RunFrames();
  // The row's number fills the term's placeholder and counts from 1, while indices count from 0.
  EXPECT_EQ(list->ShownRow(0)->Get<Text>()->GetText(), "Pilot 1");
  EXPECT_LE(list->content->Owner().ChildCount(), 6);

  list->ScrollToRow(9999);
  RunFrames();
  EXPECT_EQ(list->ShownRow(9999)->Get<Text>()->GetText(), "Pilot 10000");
  EXPECT_LE(list->content->Owner().ChildCount(), 7);

  // Init replaces both the count and the row source given by the content.
  list->Init(3, [&](int) { return list->NewRow(); });
  RunFrames();
  EXPECT_EQ(list->Count(), 3);
  EXPECT_FALSE(list->ShownRow(3));
}

TEST_F(PointerTest, ASliderFollowsThePointerAndReportsItsRelease) {
  LoadCanvas(R"(
- name: Volume
  RectTransform: {size: [400, 40]}
  Slider: {max: 4, wholeNumbers: true, fill: Fill, handle: Knob}
  children: [{name: Fill, RectTransform: stretch}, {name: Knob, RectTransform: {size: 40}}])");
  const Ref<Slider> slider = On<Slider>("Volume");
  std::vector<float> released;
  slider->onReleased.Subscribe(kForever, [&] { released.push_back(slider->GetValue()); });
  // Leaves the slider on the right and far below. It keeps following the pointer, and the value is
  // clamped to 4.
  Drag({170, 640}, {700, 100});
  Tap(Vec2(470, 640));
  // The slider spans 160 to 560, so 470 stands for (470 - 160) / 400 * 4 = 3.1, rounded to 3. The
  // knob then goes to 160 + 300 = 460, not to the pointer.
  EXPECT_THAT(released, testing::ElementsAre(4, 3));
  EXPECT_EQ(BoundsOf("Knob").Center().x, 460);
  EXPECT_EQ(BoundsOf("Fill").Size().x, 300);
}

TEST_F(PointerTest, OneToggleOfAGroupStaysOn) {
  LoadCanvas(R"(
- name: Tabs
  ToggleGroup:
  children:
    - {name: A, RectTransform: {anchor: left, size: 80}, Toggle: {isOn: true, whenOn: Lit}, children: [{name: Lit}]}
    - {name: B, RectTransform: {anchor: right, size: 80}, Toggle: })");
  int changes = 0;
  On<Toggle>("A")->onValueChanged.Subscribe(kForever, [&](bool) { ++changes; });
  Tap("B");
  // A second tap on the toggle that is on must not turn it off, as the group would be left without
  // a choice.
  Tap("B");
  EXPECT_TRUE(On<Toggle>("B")->IsOn());
  EXPECT_FALSE(Named("Lit")->IsActive());
  EXPECT_EQ(changes, 1);

  // Tabs that follow a page snap show the page without calling anyone.
  On<ToggleGroup>("Tabs")->Choose(0);
  EXPECT_TRUE(Named("Lit")->IsActive());
  EXPECT_FALSE(On<Toggle>("B")->IsOn());
  EXPECT_EQ(changes, 1);
}

TEST_F(PointerTest, AFieldTakesWholeCharactersWhileFocused) {
  LoadCanvas("- {name: Name, RectTransform: {size: 200}, Text: , InputField: {label: ., characterLimit: 4}}");
  const auto type = [](std::string_view text) {
    Input::Feed::Type(text);
    RunFrames();
  };
  type("no");
  Tap("Name");
  // The backspace removes the whole é, which is two bytes long. Then ñ and o fill the limit of
  // four characters and z is refused.
  type("añé\bñoz");
  Tap(Vec2(5, 5));
  // The tap outside took the focus away, so this backspace changes nothing.
  type("\b");
  EXPECT_EQ(On<InputField>("Name")->GetText(), "añño");
}

TEST_F(PointerTest, AnImmediateButtonLastsWhileItIsAskedFor) {
  const Task menu = EachFrame(kForever, [&] {
    Gui::StackedButton("First", 200, 50);
    clicks += Gui::StackedButton("Second", 200, 50);
  });
  // The buttons must have been asked for in a frame before a tap can find them.
  RunFrames();
  Tap(Vec2(100, 1200));
  RunFrames(3);
  // The call returns true in one frame only; three more frames add nothing.
  EXPECT_EQ(clicks, 1);
  // Nothing else ends a kForever task, and its lambda refers to this test's objects.
  menu.Cancel();
  RunFrames();
  EXPECT_FALSE(Pointer::IsOverUi());
}

TEST_F(PointerTest, AnImmediateButtonShowsItsCaptionOverItsPlate) {
  constexpr Gui::Area kArea{0, 0, 400, 100};
  const Task menu = EachFrame(kForever, [&] { Gui::Button(kArea, "Caption"); });
  RunFrames();
  const Bitmap picture = Renderer::Capture();
  int white = 0;
  for (int y = 0; y < kArea.height; ++y) {
    // Only bright pixels count, so the plate alone does not satisfy the test; the caption has to
    // be drawn above it.
    for (int x = 0; x < kArea.width; ++x) white += picture.At(x, y).r > 200;
  }
  EXPECT_GT(white, 100);
  menu.Cancel();
}

}  // namespace
