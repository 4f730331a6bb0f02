/*
 * Drives the page snap, book, prize wheel and scene loader through their public calls while the
 * game is paused. The fixture loads a scene that holds these widgets and sets the time scale to 0,
 * so a widget that animated on scaled time would never finish here. Wheel tests replace the
 * content with a wheel built from a list of weights.
 */
#include "Engine/Time/Tweens.h"
#include "Engine/UI/Book.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/PageSnap.h"
#include "Engine/UI/PrizeWheel.h"
#include "Engine/UI/SceneLoader.h"
#include "Support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class CompoundWidgetTest : public EngineTest {
 protected:
  CompoundWidgetTest() {
    LoadScene("Gallery");
    Time::SetScale(0);
  }

  // Makes one slot per weight: "[1, 1]" gives a wheel with two slots.
  void LoadWheel(const std::string& weights) {
    LoadSceneText("children: [{use: ui/PrizeWheel, prizes: [{each: " + weights +
                  ", icon: Gem, text: 1, weight: $item}]}]");
  }
};

TEST_F(CompoundWidgetTest, ThePageSnapReportsMovesByCodeAfterTheCallAndWhileHidden) {
  const Ref<PageSnap> snap = The<PageSnap>();
  std::vector<int> reports;
  snap->onPageChanged.Subscribe(snap, [&](int page) { reports.push_back(page); });

  snap->GoToPage(99);
  // The report must not arrive inside the call, so the list is still empty here.
  EXPECT_THAT(reports, ElementsAre());
  RunSeconds(1);
  // Page 99 is clamped to the last page, 3, and pages are 720 wide: 3 * 720 = 2160.
  EXPECT_EQ(snap->content->AnchoredPosition().x, -2160);

  snap->Owner().SetActive(false);
  snap->GoToPage(2);
  snap->GoToPage(2);
  RunFrames(2);
  // Asking twice for page 2 reports it once, and being hidden does not hold the report back.
  EXPECT_THAT(reports, ElementsAre(3, 2));
  snap->Owner().SetActive(true);
  EXPECT_EQ(snap->content->AnchoredPosition().x, -1440);
}

TEST_F(CompoundWidgetTest, ThePageSnapHeadsForAPageAtOnceAndRestsOnItOnlyOnceThere) {
  const Ref<PageSnap> snap = The<PageSnap>();
  EXPECT_TRUE(snap->IsAtRest());
  snap->GoToPage(2);
  EXPECT_EQ(snap->CurrentPage(), 2);
  RunFrames(3);
  EXPECT_FALSE(snap->IsAtRest());
  RunSeconds(1);
  EXPECT_TRUE(snap->IsAtRest());

  snap->JumpToPage(0);
  EXPECT_TRUE(snap->IsAtRest());
}

TEST_F(CompoundWidgetTest, TheBookFlipsOnePaperAtATimeAndStopsAtItsEnds) {
  The<PageSnap>()->JumpToPage(2);
  const Ref<Book> book = The<Book>();
  const auto shows = [&](int paper) { return Canvas::VisibleBounds(book->papers[paper]->Owner()).has_value(); };
  book->FlipBackward();
  EXPECT_FALSE(book->IsFlipping());

  for (int i = 0; i < 3; ++i) book->FlipForward();
  RunSeconds(0.25);
  // The first flip is under way: its paper and the one below show, while the third waits for its
  // turn.
  EXPECT_TRUE(shows(0) && shows(1) && !shows(2));
  RunSeconds(0.8);
  EXPECT_TRUE(!shows(0) && !shows(1) && shows(2));
  EXPECT_EQ(book->CurrentPaper(), 2);
  // A paper that has been turned out of sight stays active, so visibility has to be asked of the
  // canvas.
  EXPECT_TRUE(book->papers[0]->Owner().IsActiveInHierarchy());

  book->JumpTo(0);
  EXPECT_TRUE(shows(0) && !shows(1) && !book->IsFlipping());
}

TEST_F(CompoundWidgetTest, TheWheelDrawsByWeightAndStopsOnTheSlotThatItReports) {
  LoadWheel("[0, 1, 0, 3, -2, 0, 6, 0]");
  const Ref<PrizeWheel> wheel = The<PrizeWheel>();
  // This is shorter than two frames at 60 a second, so the three frames run below finish each
  // spin.
  wheel->spinSeconds = 0.03f;
  std::vector<int> wins(8);
  wheel->onPrize.Subscribe(wheel, [&](int slot) {
    ++wins[slot];
    // Eight slots take 45 degrees each, so the winner must stop within half of that from the top
    // angle, 0.
    EXPECT_LT(std::abs(DeltaAngle(0, wheel->slots[slot]->Owner().Angle())), 22.5f);
  });
  for (int spin = 0; spin < 1000; ++spin) {
    wheel->Spin();
    RunFrames(3);
  }
  // The positive weights add up to 10, so 1000 spins should give about 100, 300 and 600 wins. The
  // widest standard deviation is about 15.5, which leaves a margin of three deviations. A negative
  // weight counts as zero.
  const auto near = [](int count) { return testing::AllOf(testing::Gt(count - 50), testing::Lt(count + 50)); };
  EXPECT_THAT(wins, ElementsAre(0, near(100), 0, near(300), 0, 0, near(600), 0));
}

TEST_F(CompoundWidgetTest, ASpinPaysOnceEvenIfTheWheelIsHidden) {
  LoadWheel("[1, 1]");
  const Ref<PrizeWheel> wheel = The<PrizeWheel>();
  int prizes = 0;
  wheel->onPrize.Subscribe(wheel, [&] { ++prizes; });
  wheel->Spin();
  // A call during a spin is ignored; otherwise two prizes would be counted.
  wheel->Spin();
  wheel->Owner().SetActive(false);
  RunSeconds(10);
  EXPECT_EQ(prizes, 1);
}

TEST_F(CompoundWidgetTest, AWheelWithoutWeightsDoesNotSpin) {
  LoadWheel("[0, 0]");
  ExpectError("no slot");
  The<PrizeWheel>()->Spin();
  EXPECT_FALSE(The<PrizeWheel>()->IsSpinning());
}

TEST_F(CompoundWidgetTest, TheLoaderWorksPausedAndWithoutTweensAndRecoversFromAFailure) {
  const Ref<SceneLoader> loader = The<SceneLoader>();
  ExpectError("no scene 'Nowhere'");
  loader->LoadScene("Nowhere");
  RunSeconds(1);
  EXPECT_FALSE(loader->screen->IsActive());

  loader->LoadScene("GalleryMap");
  // The first load is still running, so this one is dropped and GalleryMap wins.
  loader->LoadScene("Gallery");
  Tweens::KillAll();
  RunSeconds(0.3);
  EXPECT_TRUE(loader->screen->IsActive());
  RunSeconds(0.5);
  EXPECT_EQ(Scenes::ActiveName(), "GalleryMap");
  // The fixture left the scale at 0; a finished load sets it back to 1.
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
