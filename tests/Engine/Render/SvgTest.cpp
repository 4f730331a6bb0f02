#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "Engine/Core/Content.h"
#include "Engine/Core/Strings.h"
#include "Engine/Render/Svg.h"
#include "Engine/Render/SvgRows.h"
#include "Support/EngineTest.h"

namespace {

using namespace Engine;

class SvgTest : public EngineTest {};

/// Shapes, a gradient and strokes that cross the rows where one band of a tall picture meets the next.
std::string Tower(std::string_view viewBox, int width, int height) {
  return fmt::format(
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{1}" height="{2}" viewBox="{0}" preserveAspectRatio="none">
  <defs>
    <linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%">
      <stop offset="0%" stop-color="#0e1a33"/>
      <stop offset="100%" stop-color="#b8f4ff"/>
    </linearGradient>
  </defs>
  <rect x="-50" y="-100" width="100" height="300" fill="url(#sky)"/>
  <circle cx="0" cy="28" r="23" fill="#f0a030" fill-opacity="0.7"/>
  <path d="M-45 -95 L40 190 M40 -90 Q-60 60 30 195" stroke="#ffffff" stroke-width="3.3" fill="none"/>
  <ellipse cx="-10" cy="113.7" rx="31" ry="17.2" fill="none" stroke="#20c070" stroke-width="1.5"/>
</svg>)svg",
      viewBox, width, height);
}

TEST_F(SvgTest, ATallPictureDrawnInBandsMatchesOneDrawnWhole) {
  constexpr int kWidth = 180, kHeight = 700;
  // These fall in the first band, which is drawn just as the whole picture would be.
  constexpr int kTopRows = 100;
  AddFile("art/Tower.svg", Tower("-50 -100 100 300", 100, 300));
  const Bitmap banded = Svg("art/Tower.svg").Rasterize(kWidth, kHeight);
  const std::optional<Bitmap> whole = Bitmap::FromSvg(Tower("-50 -100 100 300", kWidth, kHeight));

  ASSERT_TRUE(whole);
  ASSERT_EQ(banded.Width(), kWidth);
  ASSERT_EQ(banded.Height(), kHeight);
  const auto rowSum = [](const Bitmap& bitmap, int y) {
    int64_t sum = 0;
    for (int x = 0; x < bitmap.Width(); ++x) sum += bitmap.At(x, y).r + bitmap.At(x, y).g + bitmap.At(x, y).b;
    return sum;
  };
  // The rasteriser steps along a slanted edge in fixed point, so the farther a row lies from the top of its band, the
  // more a long edge has drifted: below the first band the two differ by a fraction of a pixel along such edges. A
  // band out of place, or a seam, changes whole rows.
  for (int y = 0; y < kHeight; ++y) {
    if (y < kTopRows) {
      for (int x = 0; x < kWidth; ++x) ASSERT_EQ(banded.At(x, y), whole->At(x, y)) << x << ", " << y;
    }
    EXPECT_NEAR(rowSum(banded, y), rowSum(*whole, y), static_cast<double>(rowSum(*whole, y)) / 200) << "row " << y;
  }
}

TEST_F(SvgTest, PicturesDrawnTogetherComeOutAsEachDrawnAloneAndOneThatCannotBeDrawnSpoilsNone) {
  AddFile("art/Tower.svg", Tower("-50 -100 100 300", 100, 300));
  AddFile("art/Squat.svg", Tower("-50 -100 100 300", 300, 100));
  const Svg tower("art/Tower.svg"), squat("art/Squat.svg");
  const std::vector<Svg::Sized> pictures = {
      {&tower, 90, 650}, {&squat, 60, 20}, {&tower, 0, 300}, {&squat, 70, 129}, {&tower, 40, 128}};

  // With a margin, the bands of a tall picture go straight into their place inside it.
  for (const int margin : {0, 2}) {
    const std::vector<std::optional<Bitmap>> drawn = Svg::RasterizeAll(pictures, margin);

    ASSERT_EQ(drawn.size(), pictures.size());
    EXPECT_FALSE(drawn[2]) << "no width";
    EXPECT_THROW(tower.Rasterize(0, 300), DataError);
    for (const size_t i : {0, 1, 3, 4}) {
      ASSERT_TRUE(drawn[i]) << i;
      const Bitmap alone = pictures[i].svg->Rasterize(pictures[i].width, pictures[i].height);
      EXPECT_EQ(*drawn[i], alone.WithMargin(margin)) << i << " with a margin of " << margin;
    }
  }
}

TEST_F(SvgTest, AMarginRepeatsTheOutermostPixels) {
  Bitmap picture(2, 2);
  picture.At(0, 0) = {10, 0, 0, 255};
  picture.At(1, 0) = {20, 0, 0, 255};
  picture.At(0, 1) = {30, 0, 0, 255};
  picture.At(1, 1) = {40, 0, 0, 255};
  const Bitmap framed = picture.WithMargin(2);

  ASSERT_EQ(framed.Width(), 6);
  ASSERT_EQ(framed.Height(), 6);
  // Each pixel of the frame is the nearest pixel of the picture.
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      EXPECT_EQ(framed.At(x, y), picture.At(std::clamp(x - 2, 0, 1), std::clamp(y - 2, 0, 1))) << x << ", " << y;
    }
  }
}

TEST(SvgRowsTest, AShapeReachesTheRowsOfItsPointsAndControlPoints) {
  const struct {
    std::string_view tag;
    std::optional<SvgRows> rows;
  } cases[] = {
      {R"t(<circle cx="5" cy="40" r="8"/>)t", SvgRows{32, 48}},
      {R"t(<ellipse cx="5" cy="40" rx="30" ry="2"/>)t", SvgRows{38, 42}},
      {R"t(<rect x="1" y="-5" width="3" height="10"/>)t", SvgRows{-5, 5}},
      {R"t(<line x1="0" y1="9" x2="4" y2="-1"/>)t", SvgRows{-1, 9}},
      {R"t(<polygon points="0,0 10,20 5-3"/>)t", SvgRows{-3, 20}},
      // Relative moves and lines, repeats after a move, run-together numbers, and a horizontal and vertical line.
      {R"t(<path d="m10 10 5 5l.5.5-1-20h4v30z"/>)t", SvgRows{-4.5f, 25.5f}},
      // A curve is bounded by its control points, relative ones from where it starts, and a smooth one by the
      // control point before it reflected: here (5 30) through (5 5).
      {R"t(<path d="M0 0C0 -10 5 30 5 5s1 8 2 2Q3 -7 4 4t1 1"/>)t", SvgRows{-20, 30}},
      {R"t(<path d="M0 0Q0 -10 5 5T6 6t1 1"/>)t", SvgRows{-10, 20}},
      {R"t(<path d="M0 0L0 -10S5 5 5 5"/>)t", SvgRows{-10, 5}},
      // An arc keeps within its diameter of its ends; its flags may run into the numbers after them.
      {R"t(<path d="M0 100a5 5 0 011 1"/>)t", SvgRows{90, 111}},
      // Radii too small to reach are enlarged: from 1 and 100 to about 3.5 and 354.
      {R"t(<path d="M0 0A100 1 45 0 1 0 10"/>)t", SvgRows{-707.1421f, 717.1421f}},
      // After a close, the pen is back where the move went, not where its repeats went.
      {R"t(<path d="M0 300 0 600zm0 -250h1"/>)t", SvgRows{50, 600}},
      {R"t(<path transform="translate(3 -100)" d="M0 100V150"/>)t", SvgRows{0, 50}},
      {R"t(<path transform="translate(3)" d="M0 100V150"/>)t", SvgRows{100, 150}},
      {R"t(<path transform="rotate(30)" d="M0 100V150"/>)t", std::nullopt},
      {R"t(<path d="L0 100"/>)t", std::nullopt},
      {R"t(<path d="M0 100 L5"/>)t", std::nullopt},
      {R"t(<path d="M0 100 X5 5"/>)t", std::nullopt},
      {R"t(<text y="5">x</text>)t", std::nullopt},
  };
  for (const auto& [tag, rows] : cases) {
    const std::optional<SvgRows> found = RowsOfShape(tag);
    ASSERT_EQ(found.has_value(), rows.has_value()) << tag;
    if (!rows) continue;
    EXPECT_NEAR(found->top, rows->top, 1e-4) << tag;
    EXPECT_NEAR(found->bottom, rows->bottom, 1e-4) << tag;
  }
}

TEST(SvgRowsTest, GroupsAreCutIntoTheirShapesAndAnythingElseIsKeptWhole) {
  const std::string_view inside = R"t(
  <!-- a comment -->
  <radialGradient id="glow"><stop offset="0" stop-color="#fff"/></radialGradient>
  <g opacity="0.5"><circle cy="10" r="1"/><circle cy="90" r="1"/></g>
  <g transform="scale(2)"><circle cy="10" r="1"/></g>
  <path d="bad"/>
)t";
  const std::vector<SvgPiece> pieces = PiecesOf(inside);
  std::vector<std::string> kept, shapes;
  for (const SvgPiece& piece : pieces) {
    const std::string text(Trim(inside.substr(piece.start, piece.end - piece.start)));
    EXPECT_EQ(text.find("comment"), std::string::npos) << "comments are left out";
    if (!text.empty()) (piece.rows ? shapes : kept).push_back(text);
  }
  EXPECT_EQ(shapes, (std::vector<std::string>{R"t(<circle cy="10" r="1"/>)t", R"t(<circle cy="90" r="1"/>)t"}));
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_TRUE(kept[0].starts_with("<radialGradient") && kept[0].ends_with(R"t(<g opacity="0.5">)t")) << kept[0];
  EXPECT_TRUE(kept[1].starts_with("</g>") && kept[1].find("scale(2)") != std::string::npos &&
              kept[1].ends_with(R"t(<path d="bad"/>)t"))
      << kept[1];
}

// Bands drawn from the whole file, which the rasteriser draws as it draws those that leave out the shapes outside them.
Bitmap DrawnFromTheWholeFile(const std::string& file, const Svg& svg, int width, int height) {
  constexpr int kBandRows = 128;
  const std::string text = Content::ReadText(file);
  const size_t rootEnd = text.find('>', text.find("<svg"));
  const Bounds& box = svg.ViewBox();
  const auto down = [&](int pixels) { return static_cast<float>(double{box.Size().y} * pixels / height); };
  Bitmap whole(width, height);
  for (int top = 0; top < height; top += kBandRows) {
    const int rows = std::min(kBandRows, height - top);
    const std::string sizing =
        fmt::format(R"( width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none")", width, rows,
                    box.min.x, box.min.y + down(top), box.Size().x, down(rows));
    if (const std::optional<Bitmap> band = Bitmap::FromSvg(std::string(text).insert(rootEnd, sizing)))
      whole.Paste(*band, 0, top);
  }
  return whole;
}

// The game's own art, each file three bands tall and the tallest at a window's width: not one pixel may differ.
TEST_F(SvgTest, ShapesLeftOutOfABandChangeNoPixelOfIt) {
  std::vector<std::pair<std::string, int>> pictures;
  for (const auto& entry : std::filesystem::recursive_directory_iterator("content/art")) {
    if (entry.path().extension() == ".svg")
      pictures.emplace_back(std::filesystem::relative(entry.path(), "content").generic_string(), 0);
  }
  ASSERT_GT(pictures.size(), 100u);
  for (const std::string file : {"art/scenery/CloudDeck.svg", "art/scenery/ground/Fortress.svg"})
    pictures.emplace_back(file, 405);

  for (const auto& [file, wide] : pictures) {
    const Svg svg(file);
    const Vec2 size = svg.Size();
    const int height = wide > 0 ? static_cast<int>(size.y * wide / size.x) : 260;
    const int width = wide > 0 ? wide : std::clamp(static_cast<int>(size.x * height / size.y), 1, 720);
    EXPECT_TRUE(svg.Rasterize(width, height) == DrawnFromTheWholeFile(file, svg, width, height)) << file;
  }
}

}  // namespace

namespace {

// Shapes whose listed points all lie outside a band that the shape still reaches, so that a bound from those points
// alone would leave the shape out of it. Each picture is drawn at its own size, one pixel a unit.
TEST_F(SvgTest, AShapeIsDrawnInEveryBandThatItReachesThoughNoneOfItsPointsLieThere) {
  const struct {
    std::string_view what, shape;
  } cases[] = {
      {"the long way round an arc", R"t(<path d="M100 400a100 100 0 1 0 1 0z" fill="#f04020"/>)t"},
      {"an arc whose radii are enlarged to reach",
       R"t(<path d="M280 300A100 1 45 0 0 280 310zM280 300A100 1 45 0 1 280 310z" fill="#f04020"/>)t"},
      {"a smooth curve pulled towards its reflected control point",
       R"t(<path d="M0 400C0 600 100 600 100 400S200 600 200 400z" fill="#40f020"/>)t"},
      {"a smooth quadratic pulled towards its reflected control point",
       R"t(<path d="M0 400Q50 600 100 400T200 400z" fill="#2040f0"/>)t"},
      {"a relative move after a close, which goes back to the first point of the move",
       R"t(<path d="M0 300 0 600z m0 -250h100v10h-100z" fill="#f0f020"/>)t"},
      {"a stroke", R"t(<path d="M0 270H300" stroke="#fff" stroke-width="40"/>)t"},
      {"a stroke whose width a style gives", R"t(<path d="M0 270H300" style="stroke:#fff;stroke-width : 40"/>)t"},
      {"a stroke whose width has blanks round the =", R"t(<path d="M0 270H300" stroke="#fff" stroke-width = "40"/>)t"},
      {"a sharp mitred corner under a high mitre limit",
       R"t(<path d="M140 500L150 300L160 500" stroke="#fff" stroke-width="10" stroke-miterlimit="30" fill="none"/>)t"},
      {"a transform given in a style",
       R"t(<rect width="100" height="10" style="transform:translate(0 300)" fill="#f00"/>)t"},
      {"a group whose transform is given in a style, or with blanks round the =",
       R"t(<g style="transform:translate(0 300)"><rect width="9" height="9"/></g>)t"
       R"t(<g transform = "translate(0 300)"><rect x="20" width="9" height="9"/></g>)t"},
  };
  for (const auto& [what, shape] : cases) {
    const std::string file = "art/Reach.svg";
    AddFile(file, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 600">{}</svg>)", shape));
    const Svg svg(file);
    EXPECT_TRUE(svg.Rasterize(300, 600) == DrawnFromTheWholeFile(file, svg, 300, 600)) << what;
  }
}

}  // namespace
