#include <fmt/format.h>

#include "Engine/Core/ContentCheck.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Game/Stages/Modes/UIMode.h"
#include "Game/Stages/Modes/UIScrollRewardModeManager.h"
#include "Support/GameTest.h"

using Vuzad::Data::GameUnit;

namespace {

/// The assault popup's track, whose pages are (3, 6, 10) from 0, (15, 20, 30) from 10 and (40, 50, 60) from 30, paying
/// gold, modules and gems, as the menu reopens it after a play.
class MilestoneTrackTest : public GameTest {
 protected:
  MilestoneTrackTest() { StartServices(); }

  /// The popup showed `shown` before the play, and the day has got to `today`.
  void ComeBack(int shown, int today) {
    ShowPopUpChoose::theStarterWaveCleared = shown;
    ClientDataCache::SetAssaultWaveCleared(today);
    ShowPopUpChoose::isFightEndLess = true;
    LoadScene("Menu");
    RunSeconds(0.6);
    track = Named("ModeAssault")->Get<UIScrollRewardModeManager>();
  }

  static bool Ticked(const std::string& page, int milestone) {
    return Named(fmt::format("ModeAssault/Frame/Body/Track/{}/Line/Milestone{}/Prize/Tick", page, milestone))
        ->IsActiveInHierarchy();
  }
  static std::string Score(const std::string& page, int milestone) {
    return Named(fmt::format("ModeAssault/Frame/Body/Track/{}/Line/Milestone{}/Score", page, milestone))
        ->Get<Engine::Text>()
        ->GetText();
  }
  static float Fill() { return Named("ModeAssault/Frame/Body/Track/Bar/Fill")->Get<Engine::Image>()->fillAmount; }
  static bool BackKeyWorks() { return KivManager::Instance()->EscIsBack; }

  Engine::Ref<UIScrollRewardModeManager> track;
  GameUnit& wallet = *GameUnit::Instance();
};

TEST_F(MilestoneTrackTest, TheBarFillsFromTheShownScorePayingEachMilestoneOnceAndTurnsThePage) {
  ComeBack(5, 12);
  EXPECT_TRUE(Ticked("PageA", 0));  // passed before this play: marked, not paid
  EXPECT_TRUE(track->PreventTouch());
  EXPECT_FALSE(BackKeyWorks());
  Named("ModeAssault")->Get<UIMode>()->Play();
  EXPECT_TRUE(Named("ModeAssault")->IsActiveInHierarchy());  // the button waits for the bar

  RunSeconds(8);
  EXPECT_FALSE(track->PreventTouch());
  EXPECT_TRUE(BackKeyWorks());
  EXPECT_EQ(wallet.StarNumber(), GameUnit::kStartingGold);
  EXPECT_EQ(wallet.ModuleNumber(), 30);
  EXPECT_EQ(wallet.GemNumber(), 10);
  // The second page, measured from 10, shows 12 of its 20.
  EXPECT_EQ(Score("PageB", 0), "15");
  EXPECT_EQ(Score("PageB", 2), "30");
  EXPECT_FALSE(Ticked("PageB", 0));
  EXPECT_NEAR(Fill(), 0.1f, 1e-4);

  // Back in the menu with nothing new, nothing is paid again.
  ComeBack(12, 12);
  RunSeconds(3);
  EXPECT_EQ(wallet.ModuleNumber(), 30);
  EXPECT_EQ(wallet.GemNumber(), 10);
}

TEST_F(MilestoneTrackTest, ANewDayThatComesWhileTheBarFillsWaitsForIt) {
  ComeBack(0, 4);
  RunSeconds(0.5);
  Named("ModeAssault")->Get<UIMode>()->ResetProcess();
  EXPECT_GT(Fill(), 0);
  RunSeconds(3);
  EXPECT_EQ(wallet.StarNumber(), GameUnit::kStartingGold + 200);
  EXPECT_EQ(Fill(), 0);
  EXPECT_FALSE(Ticked("PageA", 0));
}

TEST_F(MilestoneTrackTest, PassingTheLastMilestoneFinishesTheTrack) {
  ComeBack(55, 60);
  RunSeconds(4);
  EXPECT_EQ(wallet.GemNumber(), 50);
  EXPECT_TRUE(track->ReachedLast());
  EXPECT_TRUE(Named("ModeAssault/Frame/Body/AllCollected")->IsActiveInHierarchy());
  EXPECT_TRUE(Logged("Reach the end!"));

  // Beyond the last page there is nothing to fill: the last page shows, every reward received.
  ComeBack(60, 60);
  EXPECT_TRUE(track->ReachedLast());
  EXPECT_TRUE(Named("ModeAssault/Frame/Body/AllCollected")->IsActiveInHierarchy());
  EXPECT_EQ(Score("PageA", 2), "60");
  EXPECT_TRUE(Ticked("PageA", 0));
  EXPECT_EQ(Fill(), 1);
  EXPECT_EQ(wallet.GemNumber(), 50);

  // The next day starts it again from the first page, with nothing collected.
  Named("ModeAssault")->Get<UIMode>()->ResetProcess();
  EXPECT_FALSE(track->ReachedLast());
  EXPECT_FALSE(Named("ModeAssault/Frame/Body/AllCollected")->IsActiveInHierarchy());
  EXPECT_EQ(Score("PageA", 2), "10");
  EXPECT_FALSE(Ticked("PageA", 0));
  EXPECT_EQ(Fill(), 0);
}

TEST_F(MilestoneTrackTest, TheContentCheckRefusesAStepLargerThanAGapBetweenMilestones) {
  AddFile("scenes/Hasty.yaml", R"(
children:
  - {use: modes/Track}
  - UIScrollRewardModeManager:
      itemA: PageA
      itemB: PageB
      theProgress: Bar/Fill
      delta: 30000
      theData:
        allData:
          - {rewards: [1, 2, 3], milestones: [20000, 50000, 100000]}
          - {starter: 100000, rewards: [1, 2, 3], milestones: [200000, 210000, 300000]}
)");
  const std::vector<std::string> problems = Engine::ContentCheck::RunAll();
  EXPECT_THAT(problems, testing::Contains(testing::HasSubstr("delta 30000 is larger than the gap from 0 to 20000")));
  EXPECT_THAT(problems, testing::Contains(testing::HasSubstr("from 200000 to 210000")));
  EXPECT_THAT(problems, testing::Not(testing::Contains(testing::HasSubstr("from 20000 to 50000"))));
}

}  // namespace
