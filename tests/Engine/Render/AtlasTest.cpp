/*
 * Checks how the Atlas places rasterised sprites: small ones share pages, and large ones get a
 * texture of their own under a budget of pixels. The tests ask for sprites with Get, move time on
 * with NextFrame, and read TakeReleased, HeldPixels and RasterizedSprites to see what was dropped
 * or drawn again. What a frame has asked for must survive that frame, and what was drawn longest
 * ago goes first. Gathering, clearing and the packing of a page are covered as well.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "Engine/Render/Atlas.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Sprite.h"

using namespace Engine;

namespace {

// With its padding, each takes just under a quarter of the budget for textures of their own, so four fit.
const int kQuarterSide = static_cast<int>(std::sqrt(Atlas::kOwnTextureBudget / 4.0)) - 2;
// Small enough to go onto a shared page.
constexpr int kSmallSide = 32;

Sprite Plain(int side, uint8_t shade) { return Sprite::FromBitmap(Bitmap(side, side, {shade, shade, 0, 255})); }

/// Where a region lies on its texture, in whole pixels.
PixelRect PixelsOf(const AtlasRegion& region) {
  const Vec2 size(region.texture->bitmap.Width(), region.texture->bitmap.Height());
  // A region runs from its bottom left corner upwards, while bitmap rows count down from the top.
  // Its span is therefore negative in y, and the top row is corner.y + span.y.
  const Vec2 corner = region.bottomLeft * size, span = region.span * size;
  return {static_cast<int>(std::lround(corner.x)), static_cast<int>(std::lround(corner.y + span.y)),
          static_cast<int>(std::lround(span.x)), static_cast<int>(std::lround(-span.y))};
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
  // Edges that only touch do not count as an overlap.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// The pixel at the middle of a region, as the texture holds it now.
Pixel Middle(const AtlasRegion& region) {
  // The regions tested have one colour throughout, so truncating to a whole pixel cannot change
  // the result.
  const Vec2 at = region.At(Vec2(0.5f)) * Vec2(region.texture->bitmap.Width(), region.texture->bitmap.Height());
  return region.texture->bitmap.At(static_cast<int>(at.x), static_cast<int>(at.y));
}

class AtlasTest : public testing::Test {
 protected:
  AtlasTest() {
    large_.reserve(7);
    // Shades run from 0 to 240 in steps of 40, which fits a byte and tells the seven apart.
    for (int i = 0; i < 7; ++i) large_.push_back(Plain(kQuarterSide, static_cast<uint8_t>(40 * i)));
  }

  // Asking for a picture also marks it as drawn in the current frame, so a check through Large or
  // IdOf influences what is let go of later.
  const AtlasRegion& Large(int i) { return atlas_.Get(large_[i], kQuarterSide, kQuarterSide, false); }
  int IdOf(int i) { return Large(i).texture->id; }

  Atlas atlas_;
  std::vector<Sprite> large_;
};

}  // namespace

TEST_F(AtlasTest, PastTheBudgetTheOwnTextureDrawnLongestAgoGoesAndComesBackWhenAskedFor) {
  const Sprite small = Plain(kSmallSide, 200);
  const AtlasRegion onPage = atlas_.Get(small, kSmallSide, kSmallSide, false);
  const std::vector<int> ids = {IdOf(0), IdOf(1), IdOf(2), IdOf(3)};
  EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 4u) << "each has a texture of its own";
  atlas_.NextFrame();
  // Leaves 0 as the one drawn longest ago.
  for (int i = 1; i < 4; ++i) Large(i);
  atlas_.NextFrame();
  const int rasterized = atlas_.RasterizedSprites();

  IdOf(4);
  EXPECT_EQ(atlas_.TakeReleased(), std::vector{ids[0]});
  // The page of the small sprite counts among the held pixels but not against the budget, so its
  // 4096 by 4096 is taken off first.
  EXPECT_LE(atlas_.HeldPixels() - 4096u * 4096u, Atlas::kOwnTextureBudget);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(IdOf(i), ids[i]) << "kept, not rasterised again";
  EXPECT_EQ(atlas_.RasterizedSprites(), rasterized + 1);
  EXPECT_EQ(atlas_.Get(small, kSmallSide, kSmallSide, false).texture, onPage.texture) << "pages stay";

  atlas_.NextFrame();
  // Kept as a reference while the next Get makes room, so the region itself has to stay valid
  // within the frame as well as its pixels.
  const AtlasRegion& drawn = Large(4);
  const AtlasRegion& again = Large(0);
  EXPECT_EQ(atlas_.RasterizedSprites(), rasterized + 2);
  EXPECT_FALSE(std::set(ids.begin(), ids.end()).contains(again.texture->id)) << "a new texture, with an id of its own";
  EXPECT_EQ(Middle(again), (Pixel{0, 0, 0, 255}));
  // 4 has been drawn in this frame, while 1, 2 and 3 were last drawn in the one before; the first
  // of those goes.
  EXPECT_EQ(atlas_.TakeReleased(), std::vector{ids[1]});
  EXPECT_EQ(Middle(drawn), (Pixel{160, 160, 0, 255})) << "asked for in this frame, so it stayed";
}

TEST_F(AtlasTest, WhatWasAskedForInTheFrameStaysWhateverTheBudget) {
  std::vector<const AtlasRegion*> regions(6);
  for (int i = 0; i < 6; ++i) regions[i] = &Large(i);
  EXPECT_TRUE(atlas_.TakeReleased().empty());
  // Six textures stand where four fit: the budget gives way to what the frame needs.
  EXPECT_GT(atlas_.HeldPixels(), Atlas::kOwnTextureBudget);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Middle(*regions[i]), (Pixel{static_cast<uint8_t>(40 * i), static_cast<uint8_t>(40 * i), 0, 255})) << i;
  }

  // A new picture in a later frame makes room for itself, from those drawn longest ago.
  atlas_.NextFrame();
  const int drawnSince = IdOf(5);
  atlas_.NextFrame();
  Large(6);
  const std::vector<int> released = atlas_.TakeReleased();
  // Six held and one new make seven, and four fit, so three go.
  EXPECT_EQ(released.size(), 3u);
  EXPECT_EQ(std::ranges::find(released, drawnSince), released.end());
  EXPECT_LE(atlas_.HeldPixels(), Atlas::kOwnTextureBudget);
}

TEST_F(AtlasTest, APageLeftBehindGoesWhenANewOneIsNeeded) {
  // Pictures that share a page; each size is a picture of its own.
  constexpr int kSide = 500;
  const Sprite sprite = Plain(kSide, 90);
  int next = 0;
  std::set<int> pages;
  // Adds pictures up to the first that starts a page, and gives that page.
  const auto addUntilANewPage = [&] {
    for (int added = 0; added < 100; ++added, ++next) {
      // The size follows from the number: 0 is 500 by 500, 1 is 499 by 500, 2 is 500 by 499. No
      // size repeats, so every number is a new picture.
      const int page = atlas_.Get(sprite, kSide - next % 2, kSide - next / 2, false).texture->id;
      if (pages.insert(page).second && added > 0) return page;
    }
    // With its padding a picture takes 502 pixels, so eight fit along each side of a page.
    ADD_FAILURE() << "a page holds about 64 of them";
    return 0;
  };
  const auto idOf = [&](int i) { return atlas_.Get(sprite, kSide - i % 2, kSide - i / 2, false).texture->id; };

  const int firstPage = idOf(next++);
  pages.insert(firstPage);
  const int secondPage = addUntilANewPage();
  EXPECT_TRUE(atlas_.TakeReleased().empty()) << "both pages are in use in this frame";
  EXPECT_EQ(atlas_.Pages(), 2u);
  // The lambda returns before its ++next, so next still names the picture that opened the second
  // page.
  const int onSecond = next++;

  atlas_.NextFrame();
  // Marks the second page as used in this frame, which leaves the first as the one that can go.
  EXPECT_EQ(idOf(onSecond), secondPage);
  const int rasterized = atlas_.RasterizedSprites(), before = next;
  addUntilANewPage();
  EXPECT_EQ(atlas_.TakeReleased(), std::vector{firstPage});
  EXPECT_EQ(atlas_.Pages(), 2u);
  EXPECT_EQ(idOf(onSecond), secondPage) << "drawn in this frame";

  const AtlasRegion& again = atlas_.Get(sprite, kSide, kSide, false);
  EXPECT_NE(again.texture->id, firstPage);
  EXPECT_EQ(Middle(again), (Pixel{90, 90, 0, 255}));
  // next still stands on the last picture added, so next - before + 1 were added. The other one is
  // the first picture, whose page had gone.
  EXPECT_EQ(atlas_.RasterizedSprites(), rasterized + (next - before + 1) + 1) << "only the one asked for again";
}

TEST_F(AtlasTest, AClearStartsAfresh) {
  const Sprite small = Plain(kSmallSide, 200);
  atlas_.Get(small, kSmallSide, kSmallSide, false);
  Large(0);
  const int generation = atlas_.Generation(), rasterized = atlas_.RasterizedSprites();
  atlas_.Clear();
  EXPECT_EQ(atlas_.HeldPixels(), 0u);
  EXPECT_EQ(atlas_.Generation(), generation + 1);
  // After a clear no single ids are reported; the changed generation stands for every texture held
  // before.
  EXPECT_TRUE(atlas_.TakeReleased().empty()) << "the new generation says it all";
  EXPECT_EQ(Middle(atlas_.Get(small, kSmallSide, kSmallSide, false)), (Pixel{200, 200, 0, 255}));
  EXPECT_EQ(atlas_.RasterizedSprites(), rasterized + 1);
}

// A frame that fills a page with new pictures and then needs another must not let go of the page it drew them on.
TEST_F(AtlasTest, APageGivenOutInThisFrameStays) {
  constexpr int kSide = 500;
  const Sprite sprite = Plain(kSide, 90);
  int next = 0;
  std::set<int> pages;
  // Each size is a new picture of the same sprite.
  const auto add = [&] { return atlas_.Get(sprite, kSide - next % 2, kSide - next / 2, false).texture->id; };
  pages.insert(add());
  ++next;
  int second = 0;
  // 0 means not found yet, which works as long as no texture has the id 0. The loop still advances
  // next after the find, so the next picture is a new one.
  for (; second == 0; ++next) {
    if (const int page = add(); pages.insert(page).second) second = page;
  }
  atlas_.NextFrame();
  // The page is used in this frame only through a picture new to it, not by drawing an old one
  // again. The rest of the test means nothing if the picture landed elsewhere, hence the ASSERT.
  ASSERT_EQ(add(), second);  // a new picture on the second page, in this frame
  ++next;
  for (int added = 0; added < 100; ++added, ++next) {
    if (pages.insert(add()).second) break;
  }
  const std::vector<int> released = atlas_.TakeReleased();
  EXPECT_EQ(std::ranges::find(released, second), released.end());
}

TEST_F(AtlasTest, GatheredSpritesAreNotedAsWhiteThenRasterisedOnceEachAndPlaced) {
  const Sprite known = Plain(kSmallSide, 10);
  const AtlasRegion placedBefore = atlas_.Get(known, kSmallSide, kSmallSide, false);
  const Sprite small = Plain(kSmallSide, 200);
  const int rasterized = atlas_.RasterizedSprites();

  atlas_.StartGathering();
  // While gathering, a picture not yet held is answered with white and rasterised later.
  EXPECT_EQ(Middle(atlas_.Get(small, kSmallSide, kSmallSide, false)), (Pixel{255, 255, 255, 255}));
  atlas_.Get(small, kSmallSide, kSmallSide, false);
  atlas_.Get(small, kSmallSide, kSmallSide, true);
  Large(0);
  EXPECT_EQ(atlas_.Get(known, kSmallSide, kSmallSide, false).bottomLeft, placedBefore.bottomLeft) << "held already";
  EXPECT_EQ(atlas_.RasterizedSprites(), rasterized) << "only noted";
  ASSERT_TRUE(atlas_.PlaceGathered());
  // Four requests were noted but two were the same, which leaves the small one plain, the small
  // one greyed and the large one.
  EXPECT_EQ(atlas_.RasterizedSprites(), rasterized + 3) << "once for each size and shade";

  EXPECT_EQ(Middle(atlas_.Get(small, kSmallSide, kSmallSide, false)), (Pixel{200, 200, 0, 255}));
  EXPECT_EQ(Middle(atlas_.Get(small, kSmallSide, kSmallSide, true)), (Pixel{200, 200, 0, 255}.Greyed()));
  EXPECT_EQ(Middle(Large(0)), (Pixel{0, 0, 0, 255}));
  EXPECT_EQ(atlas_.RasterizedSprites(), rasterized + 3);
  EXPECT_FALSE(atlas_.PlaceGathered()) << "nothing noted since";

  atlas_.StartGathering();
  // Nothing was noted, so it gives false, yet it ends the gathering all the same: the Get that
  // follows rasterises at once.
  EXPECT_FALSE(atlas_.PlaceGathered());
  atlas_.Get(Plain(kSmallSide, 7), kSmallSide, kSmallSide, false);
  EXPECT_EQ(atlas_.RasterizedSprites(), rasterized + 4) << "no longer gathering";
}

TEST_F(AtlasTest, GatheringPastTheBudgetLetsGoOfTheOldestAsOneByOneWould) {
  for (int i = 0; i < 4; ++i) IdOf(i);
  atlas_.NextFrame();
  const int second = IdOf(1), third = IdOf(2);
  IdOf(3);
  atlas_.NextFrame();
  // Empties the list, so that the count below covers the gathering alone.
  atlas_.TakeReleased();

  atlas_.StartGathering();
  Large(4);
  Large(5);
  // Held already, so it needs no new texture, and having been asked for in this frame it must keep
  // the one it has.
  Large(2);
  ASSERT_TRUE(atlas_.PlaceGathered());
  EXPECT_EQ(atlas_.TakeReleased().size(), 2u) << "the first and the second go, for the two new ones";
  EXPECT_EQ(IdOf(2), third);
  EXPECT_NE(IdOf(1), second);
  EXPECT_EQ(Middle(Large(5)), (Pixel{200, 200, 0, 255}));
}

TEST_F(AtlasTest, PicturesOfManySizesShareAPageClosely) {
  const Sprite sprite = Plain(256, 90);
  std::vector<PixelRect> places;
  int64_t framedArea = 0;
  for (int i = 0; i < 400; ++i) {
    // Every few pixels another height, which rows of pictures of about one height would pack badly.
    const int width = 8 + i * 37 % 150, height = 8 + i * 53 % 190;
    const AtlasRegion region = atlas_.Get(sprite, width, height, false);
    places.push_back(PixelsOf(region));
    // Counts one pixel of padding on each side, as that room is taken too.
    framedArea += int64_t{width + 2} * (height + 2);
    EXPECT_EQ(Middle(region), (Pixel{90, 90, 0, 255})) << i;
  }
  EXPECT_EQ(atlas_.Pages(), 1u);
  // Allows a quarter more rows than a packing without any gaps would need.
  EXPECT_LT(atlas_.UsedRows(), framedArea / Atlas::kPageSide * 5 / 4);
  for (size_t i = 0; i < places.size(); ++i) {
    for (size_t j = i + 1; j < places.size(); ++j) ASSERT_FALSE(Overlap(places[i], places[j])) << i << " and " << j;
  }
}

TEST_F(AtlasTest, PicturesNotDrawnLatelyGiveUpTheirRoomBeforeThePageTakesNewRows) {
  constexpr int kSide = 100, kRow = 40;
  const Sprite sprite = Plain(256, 90);
  // Each size is a picture of its own: a row across the page, 100 to 139 pixels tall.
  const auto inRow = [&](int i) -> const AtlasRegion& { return atlas_.Get(sprite, kSide, kSide + i, false); };
  for (int i = 0; i < kRow; ++i) inRow(i);
  const int firstRows = atlas_.UsedRows();
  // The tallest picture has kSide + kRow - 1 = 139 rows, and its padding adds 2.
  EXPECT_EQ(firstRows, kSide + kRow + 1);

  // Drawn lately, they keep their room, and shorter pictures that fit no hole below them take new rows.
  atlas_.NextFrame();
  for (int i = 0; i < 20; ++i) atlas_.Get(sprite, kSide, 50 - i, false);
  const int secondRows = atlas_.UsedRows();
  EXPECT_GT(secondRows, firstRows);

  // A minute later, only the first of the row has been drawn since.
  for (int frame = 0; frame <= Atlas::kRecentFrames; ++frame) {
    atlas_.NextFrame();
    inRow(0);
  }
  // A copy rather than a reference, so that the old place can be compared after the atlas has
  // changed.
  const AtlasRegion kept = inRow(0);
  const int rasterized = atlas_.RasterizedSprites();
  for (int i = 0; i < 20; ++i) {
    // Greyed pictures are pictures of their own, so these are new although the row already had the
    // same sizes in plain.
    const AtlasRegion& region = atlas_.Get(sprite, kSide, 120 + i, true);
    EXPECT_EQ(Middle(region), (Pixel{90, 90, 0, 255}.Greyed())) << i;
  }
  EXPECT_EQ(atlas_.UsedRows(), secondRows) << "in the room of the row's pictures not drawn lately";
  EXPECT_EQ(atlas_.RasterizedSprites(), rasterized + 20);
  EXPECT_EQ(inRow(0).bottomLeft, kept.bottomLeft) << "drawn lately, so it stays where it was";
  EXPECT_EQ(atlas_.RasterizedSprites(), rasterized + 20);
  EXPECT_EQ(Middle(inRow(kRow - 1)), (Pixel{90, 90, 0, 255})) << "one that gave up its room comes back when asked for";
  EXPECT_EQ(atlas_.RasterizedSprites(), rasterized + 21);
}
