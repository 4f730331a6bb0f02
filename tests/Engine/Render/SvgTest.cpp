#include <algorithm>

#include <fmt/format.h>

#include "Engine/Render/Svg.h"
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

}  // namespace
