/*
 * Follows text from markup and terms through layout to the pixels on the screen. Layout tests
 * check how text is fitted into a rectangle, also when the input is malformed or huge. Drawing
 * tests read a captured picture and the renderer's glyph counter. Localization tests add term
 * files before loading the labels that use them, then switch the language or run the content check
 * over them.
 */
#include "Engine/Core/ContentCheck.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/Localization.h"
#include "Engine/UI/Text.h"
#include "Support/UiTest.h"

using namespace Engine;
using testing::Contains;
using testing::HasSubstr;

namespace {

using TextTest = UiTest;

TEST_F(TextTest, WrapsThenShrinksThenCuts) {
  // Lays the same words out at size 30 in rooms of various sizes, so that the expectations differ
  // by the room alone.
  const auto within = [](Vec2 room) { return TextLayout::Within({{0, 0}, room}, "Mission complete", {.size = 30}); };
  EXPECT_EQ(within({400, 40}).lineCount, 1);
  EXPECT_EQ(within({180, 80}).lineCount, 2);
  EXPECT_EQ(within({180, 80}).size, 30);
  // Two lines at size 30 do not fit into a height of 36. Shrinking is tried before cutting, so
  // here the text is smaller but complete.
  EXPECT_LT(within({180, 36}).size, 30);
  EXPECT_FALSE(within({180, 36}).isCut);
  // Here shrinking is not enough either, and the ellipsis takes the place of the rest.
  EXPECT_EQ(within({90, 24}).glyphs.back().code, U'…');
}

TEST_F(TextTest, ColorTagsNest) {
  const auto text = ParseMarkup("<color=#ff0000>a<color=#0000ff>b</color>c</color></color>d<3");
  // The characters left are a, b, c, d, < and 3: the tags vanish, but "<3" is no tag and stays as
  // text.
  ASSERT_EQ(text.size(), 6);
  EXPECT_EQ(text[1].color, (Color{0, 0, 1}));
  // Closing the inner tag returns to the outer colour, not to none.
  EXPECT_EQ(text[2].color, (Color{1, 0, 0}));
  // One closing tag too many is swallowed and leaves no colour behind.
  EXPECT_FALSE(text[3].color);
}

TEST_F(TextTest, BadTextStaysInsideItsRectangle) {
  LoadCanvas("- {name: Name, RectTransform: {size: [200, 60]}, Text: {outline: 2}}");
  const Ref<Text> label = On<Text>("Name");
  // Bytes that are not valid UTF-8, a very long word, thousands of empty lines, a zero byte,
  // broken tags and a mix of scripts. The zero byte survives because the length, 8, is passed
  // along; without it the string would end after the first letter.
  const std::string cases[] = {"\xff\xc3(\xf0\x9f\xed\xa0\x80 \xf4\x90\x80\x80",
                               std::string(1000000, 'W'),
                               std::string(5000, '\n') + "x",
                               std::string("a\0b \U0001F600", 8),
                               "</color></b><color=nonsense>a<color=#12>b<color=><i><color",
                               "Bảo Trần 東京 김민준 محمد Łukasz Иван Ñandú Zoë 東京 김민준"};
  for (const bool wrap : {true, false}) {
    for (const std::string& text : cases) {
      label->wrap = wrap;
      label->SetText(text);
      Renderer::Compose();
      const TextLayout& layout = label->CurrentLayout();
      // Without this check a layout that dropped its text would pass the loop below, which would
      // have nothing to look at.
      EXPECT_FALSE(layout.glyphs.empty());
      for (const TextLayout::Glyph& glyph : layout.glyphs) {
        const Vec2 extent(Font::Regular().Advance(glyph.code, layout.size), Font::Regular().CapHeight(layout.size));
        EXPECT_TRUE(label->Rect().LocalBounds().Contains(glyph.pen));
        // The pen alone marks just one corner; advance and cap height give the opposite one.
        EXPECT_TRUE(label->Rect().LocalBounds().Contains(glyph.pen + extent));
      }
    }
  }
}

// Names from players of any country: the main typeface lacks 'ả', 'ầ', the ideographs, Hangul and Arabic.
TEST_F(TextTest, ForeignNamesAreMeasuredAsTheyAreDrawn) {
  const TextStyle style{.size = 40};
  const float plain = TextLayout::Measure("Bao Tran", style).x;
  // If accented letters were measured with a wrong or missing glyph, the widths would drift apart
  // by more than 5 percent.
  EXPECT_NEAR(TextLayout::Measure("Bảo Trần", style).x, plain, plain * 0.05f);

  LoadCanvas(R"(
- name: Name
  RectTransform: {size: [150, 40]}
  Text: {size: 40, outline: 3, outlineColor: "#0000ff", text: "<color=#ff0000>東京</color> 김민준 محمد"})");
  const Bitmap picture = Renderer::Capture();
  const Bounds rectangle = BoundsOf("Name");
  // One pixel more than the outline of 3, as room for soft edges.
  constexpr float kOutline = 4;
  int red = 0, blue = 0, outside = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const Pixel pixel = picture.At(x, y);
      // Black is the empty background; what remains was drawn by the label.
      if (pixel.r == 0 && pixel.g == 0 && pixel.b == 0) continue;
      red += pixel == Pixel{255, 0, 0, 255};
      blue += pixel == Pixel{0, 0, 255, 255};
      // Picture rows run from the top and bounds from the bottom, so y is turned over; the halves
      // give the pixel's centre.
      const Vec2 point(x + 0.5f, picture.Height() - y - 0.5f);
      outside += !Bounds{rectangle.min - kOutline, rectangle.max + kOutline}.Contains(point);
    }
  }
  EXPECT_GT(red, 50);
  EXPECT_GT(blue, 50);
  EXPECT_EQ(outside, 0);
  EXPECT_LT(On<Text>("Name")->CurrentLayout().size, 40);

  const int rasterized = Renderer::GetStatistics().rasterizedGlyphs;
  RunFrames(2);
  Renderer::Capture();
  // The label did not change, so a second capture must reuse the glyphs it has.
  EXPECT_EQ(Renderer::GetStatistics().rasterizedGlyphs, rasterized);
}

TEST_F(TextTest, LabelsFollowTheLanguageUntilCodeSetsThem) {
  AddFile("terms/test.yaml",
          "test_wave: {en: 'Wave {0}', es: 'Oleada {0}'}\ntest_half: {en: Half}\n"
          "test_clock: {en: '{0:D2}:{1:00} ({10}, {1}{1})', es: '{0:D2} h {1:00}'}");
  LoadCanvas(R"(
- {name: Hidden, active: false, Text: {term: test_wave, args: [3]}}
- {name: Half, Text: test_half}
- {name: Clock, Text: {term: test_clock, args: [7, 5.4]}}
- {name: Set, Text: test_wave})");
  // The arguments 7 and 5.4 give 07 and, rounded, 05. There is no argument 10, so that placeholder
  // stays as written, and {1}{1} prints 5.4 twice.
  EXPECT_EQ(On<Text>("Clock")->GetText(), "07:05 ({10}, 5.45.4)");
  On<Text>("Set")->SetText("12");
  // Must come before the choice of language: "tlh" has no texts here, so the system's locale
  // decides, and that is Spanish.
  setenv("LC_ALL", "es_MX.UTF-8", 1);
  Localization::ChooseLanguage("tlh");
  // An inactive label follows the language too.
  EXPECT_EQ(On<Text>("Hidden")->GetText(), "Oleada 3");
  // A term without a Spanish text shows its own name.
  EXPECT_EQ(On<Text>("Half")->GetText(), "test_half");
  // Text set by code cuts the label off from its term, so the switch leaves it alone.
  EXPECT_EQ(On<Text>("Set")->GetText(), "12");
  EXPECT_EQ(On<Text>("Clock")->GetText(), "07 h 05");
}

TEST_F(TextTest, TheContentCheckFindsWhatCannotBeTranslated) {
  AddFile("terms/test.yaml",
          "test_half: {en: Half}\ntest_comma: {en: Yes, sir, es: Sí}\n"
          "test_places: {en: 'Wave {0} of {1}', es: 'Oleada {0}'}\ntest_turned: {en: '{0}/{1:D2}', es: '{1:D2} {0}'}");
  AddFile("scenes/Labels.yaml", "children: [{Text: test_none}, {Text: {text: Literal}}, {Text: {text: <b>x30</b>}}]");
  const std::vector<std::string> problems = ContentCheck::RunAll();
  for (const char* expected : {"'test_half' has no text in 'es'", "'sir'", "unknown term 'test_none'", "'Literal'",
                               "'test_places' in 'es' does not take the values"}) {
    EXPECT_THAT(problems, Contains(HasSubstr(expected)));
  }
  // Values in another order are fine in a translation, and a literal such as x30 is not reported
  // either.
  for (const char* sound : {"x30", "test_turned"}) EXPECT_THAT(problems, testing::Not(Contains(HasSubstr(sound))));
}

}  // namespace
