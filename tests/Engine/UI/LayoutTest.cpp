/*
 * Loads small canvases from YAML and compares the resulting rectangles with edges worked out by
 * hand. The screen is 720 by 1280 with y pointing up, so a parent's top edge has the larger y.
 * Anchoring, reparenting and layout groups are checked by position, label fitting also by glyph
 * positions. The last test compares work counters instead, to show that an unchanged screen costs
 * no new layout.
 */
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"
#include "Support/UiTest.h"

using namespace Engine;

namespace {

class LayoutTest : public UiTest {
 protected:
  /// Left, bottom, right and top on the screen.
  using Edges = std::array<float, 4>;

  static Edges EdgesOf(const std::string& path) {
    const Bounds bounds = BoundsOf(path);
    return {bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y};
  }
};

TEST_F(LayoutTest, AnchorsPlaceRectanglesAndFollowTheParent) {
  LoadCanvas(R"(
- name: Panel
  RectTransform: {size: [400, 200]}
  children:
    - {name: Corner, position: [-10, -10], RectTransform: {anchor: top-right, size: 40}}
    - {name: Bar, RectTransform: {anchor: stretch-bottom, size: [0, 30], margin: [10, 0, 20, 5]}}
    - {name: Group, children: [{name: Filler, Image: }]})");
  // The centred panel spans 160 to 560 and 540 to 740. The corner's own top right point sits 10
  // inside the panel's: 560 - 10 = 550 and 740 - 10 = 730.
  EXPECT_EQ(EdgesOf("Corner"), (Edges{510, 690, 550, 730}));
  // Margins run left, top, right, bottom: 160 + 10 = 170, 560 - 20 = 540 and 540 + 5 = 545. Along
  // the stretched axis the margins set the width, not the size.
  EXPECT_EQ(EdgesOf("Bar"), (Edges{170, 545, 540, 575}));
  EXPECT_EQ(EdgesOf("Filler"), EdgesOf("Panel"));

  // Moving the object directly has to end up in its anchored position, or the resize that follows
  // would undo the move.
  Named("Corner")->SetLocalPosition(Named("Corner")->LocalPosition() - Vec2(5, 0));
  On<RectTransform>("Panel")->SetSize({600, 400});
  EXPECT_EQ(On<RectTransform>("Corner")->AnchoredPosition(), Vec2(-15, -10));
  EXPECT_EQ(EdgesOf("Bar"), (Edges{70, 445, 640, 475}));
  EXPECT_EQ(EdgesOf("Filler"), EdgesOf("Panel"));
}

TEST_F(LayoutTest, ReparentingKeepsThePlaceAndACopyKeepsItsAnchoring) {
  LoadCanvas(R"(
- name: Panel
  RectTransform: {size: [400, 200]}
  children: [{name: Bar, RectTransform: {anchor: stretch-top, size: [0, 30], margin: 10}}])");
  Instantiate(Named("Bar"), {.parent = Named("UI")})->SetName("Copy");
  // The copy stretches across its new parent: 720 less 10 on both sides, with its top at 1280 -
  // 10. It did not keep the width it had in the panel.
  EXPECT_EQ(EdgesOf("Copy"), (Edges{10, 1240, 710, 1270}));

  const Edges before = EdgesOf("Bar");
  On<RectTransform>("Bar")->SetParent(Named("UI"));
  EXPECT_EQ(EdgesOf("Bar"), before);
}

TEST_F(LayoutTest, GroupsPlaceAndFitTheirChildren) {
  LoadCanvas(R"(
- name: Column
  RectTransform: {anchor: top-left, size: [300, 0]}
  ColumnLayout: {spacing: 10, padding: 20, stretch: true, fit: Vertical}
  children:
    - name: Row
      RectTransform: {size: [0, 50]}
      RowLayout: 10
      children: [{name: Icon, RectTransform: {size: 40}}, {name: Rest, RectTransform: {size: 20}, LayoutItem: 1}]
    - name: Grid
      RectTransform:
      GridLayout: {cell: 80, spacing: 10, fit: Vertical}
      children: [{each: 1..4, name: Cell$item, RectTransform: }])");
  // The grid is 260 wide, which holds three cells of 80 with two gaps of 10, so four cells need
  // two rows, 170 high. The column is then 20 + 50 + 10 + 170 + 20 = 270 high, and 1280 - 270 =
  // 1010.
  EXPECT_EQ(EdgesOf("Column"), (Edges{0, 1010, 300, 1280}));
  // The icon ends at 60 and the gap at 70; the item with a weight takes the rest of the row, up to
  // 280.
  EXPECT_EQ(EdgesOf("Rest"), (Edges{70, 1225, 280, 1245}));
  EXPECT_EQ(EdgesOf("Cell4"), (Edges{20, 1030, 100, 1110}));

  Named("Cell1")->SetActive(false);
  Layout::RebuildNow(*Named("Column"));
  EXPECT_EQ(EdgesOf("Column"), (Edges{0, 1100, 300, 1280}));
  // With the first cell hidden, the fourth moves up to third place in the only row: 20 + 2 * 90 =
  // 200.
  EXPECT_EQ(EdgesOf("Cell4"), (Edges{200, 1120, 280, 1200}));
}

TEST_F(LayoutTest, ALabelFitsItsTextOnlyAlongTheAxesThatNoLayoutSizes) {
  LoadCanvas(R"(
- name: Column
  RectTransform: {anchor: top-left, size: [300, 0]}
  ColumnLayout: {padding: 20, stretch: true, fit: Vertical}
  children:
    - {name: Name, RectTransform: center, Text: {text: Wolfhound-Squadron-Leader-Of-The-Northern-Skies, verbatim: true}}
    - name: Row
      RectTransform: {size: [0, 50]}
      RowLayout:
      children: [{name: Grown, RectTransform: center, Text: {text: "A much longer caption", verbatim: true}, LayoutItem: 1}])");
  // The column gives 300 - 2 * 20 = 260 to the label, however long the name is; only the height is
  // left to the text.
  EXPECT_EQ(BoundsOf("Name").Size().x, 260);
  EXPECT_GT(BoundsOf("Name").Size().y, 0);
  EXPECT_EQ(BoundsOf("Grown").Size().x, 260);
  for (const char* name : {"Name", "Grown"}) {
    for (const TextLayout::Glyph& glyph : On<Text>(name)->CurrentLayout().glyphs) {
      // The text has to adapt to the width it was given, so no glyph may start outside the
      // rectangle.
      EXPECT_TRUE(On<Text>(name)->Rect().LocalBounds().Contains(glyph.pen)) << name;
    }
  }
}

TEST_F(LayoutTest, AStillScreenIsNotLaidOutOrRasterizedAgain) {
  LoadCanvas(R"(
- name: Price
  RectTransform: center
  RowLayout: {fit: Both}
  children: [{name: Amount, RectTransform: center, Text: {text: "5"}}, {name: Coin, RectTransform: {size: 30}}])");
  const float narrow = BoundsOf("Price").Size().x;
  On<Text>("Amount")->SetNumber(5000000);
  RunFrames();
  EXPECT_GT(BoundsOf("Price").Size().x, narrow + 50);
  // The label grew with its number, so the text did not have to shrink below the size set for it.
  EXPECT_EQ(On<Text>("Amount")->CurrentLayout().size, On<Text>("Amount")->size);

  // Draws the new digits once before the counters are read; otherwise their first rasterizing
  // would count as repeated work.
  Renderer::Compose();
  const auto work = [] {
    return std::tuple(Layout::RunCount(), TextLayout::TypesetCount(), Renderer::GetStatistics().rasterizedGlyphs);
  };
  const auto before = work();
  RunFrames(3);
  Renderer::Compose();
  EXPECT_EQ(work(), before);
}

}  // namespace
