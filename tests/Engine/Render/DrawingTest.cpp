/*
 * Draws small YAML scenes into bitmaps and checks the resulting pixels, beside tests of picture
 * decoding, text decoding, fonts and the content check. Draw loads a scene and captures it in one
 * step; At then reads the pixel under a world point, and Count tallies the pixels of a colour or
 * kind. Tests that change something after loading call Renderer::Capture or Renderer::Compose
 * again themselves. The renderer's statistics and frame are shared state, so they are read right
 * after the drawing they describe.
 */
#include <fstream>
#include <set>

#include <fmt/format.h>

#include "Engine/Core/ContentCheck.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/Frame.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/ScreenRipple.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Support/EngineTest.h"

using namespace Engine;
using testing::Contains;
using testing::HasSubstr;

namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kEmpty{0, 0, 0, 255};

// Looks up a world point as it appears with no camera in the scene. The factor lets the same point
// serve pictures of other sizes, and the row is flipped because world y grows upwards while bitmap
// rows count downwards: at 720 x 1280, {0, 0} becomes (360, 640) and so row 639.
Pixel At(const Bitmap& picture, Vec2 world) {
  const Vec2 point = Screen::kWorldToPicture.Point(world) * (picture.Width() / Screen::kSize.x);
  return picture.At(static_cast<int>(point.x), picture.Height() - 1 - static_cast<int>(point.y));
}

int Count(const Bitmap& picture, const std::function<bool(Pixel)>& counts) {
  int count = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) count += counts(picture.At(x, y));
  }
  return count;
}

int Count(const Bitmap& picture, Pixel pixel) { return Count(picture, std::bind_front(std::equal_to(), pixel)); }

class DrawingTest : public EngineTest {
 protected:
  DrawingTest() {
    // At 80 pixels a unit this art is one world unit wide, its left quarter red. The border of 20
    // covers just that red strip, so slicing shows up as a strip that keeps its width.
    AddFile("art/halves.svg", R"(<svg viewBox="-40 -40 80 80" data-border="20 0 0 0">
      <rect x="-40" y="-40" width="80" height="80" fill="#00f"/>
      <rect x="-40" y="-40" width="20" height="80" fill="#f00"/></svg>)");
    AddFile("art/disc.svg", R"(<svg width="80" height="80"><circle cx="40" cy="40" r="30" fill="#fff"/></svg>)");
  }

  // Takes only the list items, which must be indented alike to form one YAML list under
  // "children:". Loading replaces the scene before, so a test may draw more than once.
  Bitmap Draw(const std::string& children, int width = Screen::kWidth, int height = Screen::kHeight) {
    LoadSceneText("children:\n" + children);
    return Renderer::Capture(width, height);
  }
};

}  // namespace

TEST_F(DrawingTest, OrderComesBeforeHierarchyAndBlendsShareABatch) {
  const Bitmap picture = Draw(R"(
  - {SpriteRenderer: {size: 1, color: "#ff0000", order: 1}}
  - {SpriteRenderer: {size: 2, color: "#00ff00"}}
  - {SpriteRenderer: {size: 2, color: "#0000ff"}}
  - {SpriteRenderer: {size: 9, order: 5}, active: false}
  - {SpriteRenderer: {size: 9, order: 5, enabled: false}}
  - {position: [1, 1], SpriteRenderer: {size: 0.5, color: "#ff0000", additive: true}}
  - {position: [-1, 1], SpriteRenderer: {size: 0.5, color: "#ff000080"}})");
  // The red square wins by its order although it comes first in the hierarchy; at equal order the
  // later blue covers the green. The two squares of size 9 would hide everything if inactive
  // objects or disabled components were drawn.
  EXPECT_EQ(At(picture, {0, 0}), kRed);
  EXPECT_EQ(At(picture, {0.7f, 0}), kBlue);
  EXPECT_EQ(At(picture, {0.9f, 0.9f}), (Pixel{255, 0, 255, 255}));
  // An alpha of 0x80 is 128 of 255, so red over blue gives 128 red and 127 blue, where the
  // additive square keeps the full 255 of both.
  EXPECT_EQ(At(picture, {-0.9f, 0.9f}), (Pixel{128, 0, 127, 255}));
  EXPECT_EQ(Renderer::GetStatistics().batches, 1);
}

TEST_F(DrawingTest, SpritesFlipSliceAndScroll) {
  const Bitmap picture = Draw(R"(
  - {position: [0, 2], SpriteRenderer: {sprite: halves, flipX: true}}
  - {position: [0, 0], SpriteRenderer: {sprite: halves, size: [8, 1]}}
  - {position: [0, -2], SpriteRenderer: {sprite: halves, size: [2, 1], tiling: [2, 1], textureOffset: [-0.5, 0]}})");
  // Flipped, the red quarter lies from 0.25 to 0.5. Sliced to 8 units, it still ends at -3.75,
  // where plain stretching would carry it to -2. Tiled, the art is read at x + 1 - 0.5, wrapped:
  // -0.9 gives -0.4, hence 0.6, which is blue, and -0.4 gives 0.1, which is red.
  const std::pair<Vec2, Pixel> expected[] = {{{0.4f, 2}, kRed},   {{-0.4f, 2}, kBlue},  {{-3.8f, 0}, kRed},
                                             {{-3.7f, 0}, kBlue}, {{-0.9f, -2}, kBlue}, {{-0.4f, -2}, kRed},
                                             {{0.6f, -2}, kRed},  {{1.1f, -2}, kEmpty}};
  for (const auto& [point, pixel] : expected) EXPECT_EQ(At(picture, point), pixel) << point.x << ", " << point.y;
}

TEST_F(DrawingTest, NeitherEdgesNorSeamsLeaveDarkPixels) {
  AddFile("art/white.svg", R"(<svg viewBox="0 0 37 53"><rect width="37" height="53" fill="#fff"/></svg>)");
  // White lies on white over the whole picture, so a darker pixel can only come from a tile seam
  // that lets the background through or from a badly blended edge of the disc. The angles and the
  // uneven picture size keep edges off the pixel grid.
  const Bitmap picture = Draw(R"(
  - {angle: 10, SpriteRenderer: {sprite: white, size: 20, tiling: 13, textureOffset: 0.3}}
  - {angle: 33, scale: 3.3, SpriteRenderer: disc})",
                              531, 944);
  EXPECT_EQ(Count(picture, [](Pixel pixel) { return pixel.r < 253; }), 0);
}

TEST_F(DrawingTest, ArtIsRasterizedOnceForTheSizeItIsShownAt) {
  const Bitmap picture = Draw("  - {scale: 2, SpriteRenderer: halves}", 1440, 2560);
  // Two units at 160 pixels a unit make 320 x 320 pixels, a quarter of them red. Exact counts also
  // show that the border between the colours is sharp, with no blended column.
  EXPECT_EQ(Count(picture, kRed), 80 * 320);
  EXPECT_EQ(Count(picture, kBlue), 240 * 320);

  // The scale runs from 1 to 1.99, a hundred different sizes, yet the count below stays at 3: a
  // growing sprite must not be rasterized anew for each frame.
  for (int frame = 0; frame < 100; ++frame) {
    The<SpriteRenderer>()->Owner().SetLocalScale(1 + frame / 100.0f);
    Renderer::Compose(1440, 2560);
  }
  EXPECT_EQ(Renderer::GetStatistics().rasterizedSprites, 3);
}

TEST_F(DrawingTest, BackdropsLeftBehindAreLetGoOfButNeverOneInSight) {
  for (const char name : {'a', 'b', 'c', 'd'}) {
    AddFile(fmt::format("art/backdrop-{}.svg", name),
            R"(<svg width="720" height="1280"><rect width="720" height="1280" fill="#00f"/></svg>)");
  }
  const auto texturesOf = [](const Frame& frame) {
    std::set<int> ids;
    for (const Frame::Batch& batch : frame.batches) ids.insert(batch.texture->id);
    return ids;
  };
  // Three at twice the size of the screen hold more than the budget.
  LoadSceneText(R"(children:
  - {scale: 2, SpriteRenderer: backdrop-a}
  - {scale: 2, SpriteRenderer: backdrop-b}
  - {scale: 2, SpriteRenderer: backdrop-c})");
  // This reference stays bound to the renderer's own frame, so the second Compose below shows
  // through it. The ids in "before" are copied out for that reason.
  const Frame& frame = Renderer::Compose();
  EXPECT_THAT(frame.releasedTextures, testing::IsEmpty());
  const std::set<int> before = texturesOf(frame);
  EXPECT_EQ(before.size(), 3u);

  LoadSceneText("children:\n  - {scale: 2, SpriteRenderer: backdrop-d}");
  Renderer::Compose();
  // Only two of the three old textures need to go to get back under the budget; the third may stay
  // although nothing shows it.
  EXPECT_EQ(frame.releasedTextures.size(), 2u);
  for (const int released : frame.releasedTextures) {
    EXPECT_TRUE(before.contains(released));
    EXPECT_FALSE(texturesOf(frame).contains(released));
  }
  EXPECT_EQ(Count(Renderer::Capture(), kBlue), Screen::kWidth * Screen::kHeight);
}

TEST_F(DrawingTest, TheCameraPlacesThePictureAndShakesOnlyThat) {
  const Bitmap still = Draw(R"(
  - {position: [2, 0], Camera: {orthographicSize: 4, background: "#0000ff"}}
  - {position: [3, 1], SpriteRenderer: {size: 0.2, color: "#ff0000"}})");
  // Half a height of 4 units fills 640 pixels, so the camera shows 160 pixels a unit. The square,
  // (1, 1) away from the camera, lands 160 pixels from the centre each way, which At, reckoning 80
  // a unit, calls {2, 2}.
  EXPECT_EQ(At(still, {2, 2}), kRed);
  EXPECT_EQ(At(still, {3, 1}), kBlue);

  Camera::Main()->Shake(1, 0.5f);
  RunFrames();
  EXPECT_FALSE(Renderer::Capture() == still);
  // Checked while the picture is shaken: pointer positions must still map as if it stood still.
  // (520 - 360) / 160 is 1 to the right of the camera at 2, and (800 - 640) / 160 is 1 up.
  EXPECT_EQ(Camera::Main()->ScreenToWorld({520, 800}), Vec2(3, 1));
  RunSeconds(0.6);
  EXPECT_TRUE(Renderer::Capture() == still);
}

TEST_F(DrawingTest, TheRippleBendsTheWorldButNotTheOverlay) {
  const Bitmap level = Draw(R"(
  - {ScreenRipple: {reflectionStrength: 0}}
  - {position: [2, 0], SpriteRenderer: {size: 2, color: "#0000ff"}}
  - {position: [-2, 0], SpriteRenderer: {size: 2, color: "#ff0000", order: 10000}})");
  The<ScreenRipple>()->drops = {{{0.5f, 0.5f}, 0.3f}};
  const Bitmap bent = Renderer::Capture();
  // Count compares exact colours, so bending shows as a changed number of pure blue pixels. The
  // red square's order of 10000 puts it in the overlay, whose count must not change.
  EXPECT_NE(Count(bent, kBlue), Count(level, kBlue));
  EXPECT_EQ(At(bent, {2, 0}), kBlue);
  EXPECT_EQ(Count(bent, kRed), Count(level, kRed));
}

TEST_F(DrawingTest, TextSitsOnItsObjectInsideItsOutline) {
  const Bitmap picture =
      Draw(R"(  - WorldText: {text: "HIH", size: 80, color: "#ff0000", outline: 4, outlineColor: "#0000ff"})");
  // Half the height of a capital in world units, since the text is centred on its object. The
  // outline of 4 pixels is 0.05 units wide, so the offsets below probe 2 pixels inside the letter,
  // 2 pixels into the outline and 6.4 pixels out, beyond it.
  const float top = Font::Bold().CapHeight(80) / 2 / Screen::kPixelsPerUnit;
  for (const float side : {-1, 1}) {
    EXPECT_EQ(At(picture, {0, side * (top - 0.025f)}), kRed);
    EXPECT_EQ(At(picture, {0, side * (top + 0.025f)}), kBlue);
    EXPECT_EQ(At(picture, {0, side * (top + 0.08f)}), kEmpty);
  }
  // H and I, each once as fill and once as outline; the second H reuses the first.
  EXPECT_EQ(Renderer::GetStatistics().rasterizedGlyphs, 4);
  // A stray byte and a sequence cut off by the end each become one U+FFFD, so the last two bytes
  // give one character, not two.
  EXPECT_EQ(DecodeUtf8("a\xC3\xB1\xE2\x82\xAC\xFF\xE2\x82"), U"a\u00F1\u20AC\uFFFD\uFFFD");
  // Past the last character, a surrogate, and an overlong slash.
  EXPECT_EQ(DecodeUtf8("\xF4\xB8\xB8\xB8|\xED\xA0\x80|\xE0\x80\xAF"), U"\uFFFD|\uFFFD|\uFFFD");
}

TEST_F(DrawingTest, CharactersTheMainTypefaceLacksComeFromAFallbackWithinTheLine) {
  constexpr int kPixelSize = 40;
  for (const Font* font : {&Font::Regular(), &Font::Bold()}) {
    for (const char32_t character : DecodeUtf8("ảầëŁÑИв東京김민준محمد")) {
      SCOPED_TRACE(static_cast<uint32_t>(character));
      EXPECT_TRUE(font->Has(character));
      EXPECT_GT(font->Advance(character, kPixelSize), kPixelSize / 4);
      const GlyphBitmap glyph = font->Rasterize(character, kPixelSize, 0);
      EXPECT_GT(Count(glyph.bitmap, [](Pixel pixel) { return pixel.a > 128; }), 10);
      // Its ink, without the margin, stays within the main typeface's line, give or take a pixel of rounding.
      EXPECT_LE(glyph.top - 2, font->Ascent(kPixelSize));
      // The glyph's top is measured up from the baseline, so its bottom is the top less the
      // height, and the descent is negated to match.
      EXPECT_GE(glyph.top + 2 - glyph.bitmap.Height(), -font->Descent(kPixelSize));
      EXPECT_GT(font->Rasterize(character, kPixelSize, 2).bitmap.Width(), glyph.bitmap.Width());
    }
  }
  // What no typeface has is still measured and drawn, as nothing.
  EXPECT_FALSE(Font::Regular().Has(0xE000));
  EXPECT_GE(Font::Regular().Advance(0xE000, kPixelSize), 0);
}

TEST_F(DrawingTest, OnlyPngAndJpegBytesMakeASprite) {
  Bitmap(6, 4, kRed).SavePng(TempFolder() / "red.png");
  std::ifstream file(TempFolder() / "red.png", std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(file), {});
  Draw("  - {SpriteRenderer: {size: 1}}");
  The<SpriteRenderer>()->SetSprite(Sprite::Decode(bytes));
  EXPECT_EQ(The<SpriteRenderer>()->sprite.Size(), Vec2(6, 4));
  // The component's size of 1 decides what is shown, not the picture's 6 x 4, hence 80 x 80
  // pixels.
  EXPECT_EQ(Count(Renderer::Capture(), kRed), 80 * 80);

  // Thirty bytes of a PNG hold its signature and dimensions but no pixel data.
  for (const std::string& bad : {std::string(), bytes.substr(0, 30), std::string(R"(<svg width="9" height="9"/>)")})
    EXPECT_FALSE(Sprite::Decode(bad));
}

// An 8 x 8 red JPEG, whose frame header gives its height and width at bytes 163 and 165.
std::string RedJpeg() {
  const std::string_view hex =
      "ffd8ffe000104a46494600010100000100010000ffdb004300100b0c0e0c0a100e0d0e1211101318281a181616183123251d283a333d3c39"
      "33383740485c4e404457453738506d51575f626768673e4d71797064785c656763ffdb0043011112121815182f1a1a2f6342384263636363"
      "63636363636363636363636363636363636363636363636363636363636363636363636363636363636363636363ffc00011080008000803"
      "011100021101031101ffc40014000100000000000000000000000000000005ffc40014100100000000000000000000000000000000ffc400"
      "1501010100000000000000000000000000000506ffc40014110100000000000000000000000000000000ffda000c03010002110311003f00"
      "145af1ffd9";
  std::string bytes;
  for (size_t at = 0; at < hex.size(); at += 2)
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16));
  return bytes;
}

TEST_F(DrawingTest, APictureLargerThanAskedForIsRefusedFromItsHeader) {
  Bitmap(6, 4, kRed).SavePng(TempFolder() / "red.png");
  std::ifstream file(TempFolder() / "red.png", std::ios::binary);
  std::string png(std::istreambuf_iterator<char>(file), {});
  EXPECT_EQ(Sprite::Decode(png, 6).Size(), Vec2(6, 4));
  // The limit is inclusive and applies to the longer side: 4 would fit within 5, but 6 does not.
  EXPECT_FALSE(Sprite::Decode(png, 5));
  // The width follows the 8-byte signature and the chunk's length and type, 4 bytes each, high
  // byte first. The explicit length is needed because the literal starts with zero bytes, at which
  // a plain conversion would stop.
  png.replace(16, 4, std::string("\0\0\x3E\x80", 4));  // a width of 16,000 in the header alone
  EXPECT_FALSE(Sprite::Decode(png));

  std::string jpeg = RedJpeg();
  EXPECT_EQ(Sprite::Decode(jpeg, 8).Size(), Vec2(8, 8));
  EXPECT_FALSE(Sprite::Decode(jpeg, 7));
  jpeg.replace(163, 4, "\x3E\x80\x3E\x80");
  EXPECT_FALSE(Sprite::Decode(jpeg));
  EXPECT_FALSE(Sprite::Decode(jpeg.substr(0, 120)));  // cut before its frame header
}

TEST_F(DrawingTest, TheContentCheckFindsArtThatWouldComeOutWrong) {
  AddFile("art/sizeless.svg", "<svg></svg>");
  AddFile("art/fancy.svg", R"svg(<svg viewBox="0 0 8 8">
    <text>A</text>
    <linearGradient id="a" x2="1"/>
    <rect fill="url(#b)"/></svg>)svg");
  AddFile("scenes/Missing.yaml", "children: [{SpriteRenderer: nothing}]");
  const std::vector<std::string> problems = ContentCheck::RunAll();
  for (const char* expected : {"sizeless.svg:1", "fancy.svg:2", "fancy.svg:3", "fancy.svg:4", "no sprite 'nothing'"})
    EXPECT_THAT(problems, Contains(HasSubstr(expected)));
}

TEST_F(DrawingTest, ASpriteUnderACanvasTakesItsTurnThereAndIsMasked) {
  const Bitmap picture = Draw(R"(
  - Canvas:
    children:
      - RectTransform: {size: [160, 160]}
        Mask:
        children:
          - {scale: 80, SpriteRenderer: {size: 5, color: "#ff0000", order: 20000}}
          - {RectTransform: {size: [80, 80]}, Image: {color: "#0000ff"}})");
  // Canvas units are pixels here, so the sprite would cover 400 x 400 but is cut to the mask's 160
  // x 160. Its order of 20000 does not lift it above the later Image.
  EXPECT_EQ(Count(picture, kBlue), 80 * 80);
  EXPECT_EQ(Count(picture, kRed), 160 * 160 - 80 * 80);
}
