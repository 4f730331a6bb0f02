/*
 * Checks the starter pack's weighted draw and daily countdown, the offer after a trial flight, and
 * the banner carousel. The starter tests write the saved day, flag or countdown start, set the
 * clock, load a small scene and call AutoOpenStartPack, which compares the saved day with the
 * clock's and may draw a variant or restart the twelve hours. The saved state must be in place
 * before that call, and a countdown start before the scene loads. The carousel tests build their
 * own scene and sample the displayed cell once a second.
 */
#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Engine/Core/ContentCheck.h"
#include "Engine/Core/Random.h"
#include "Engine/Time/Clock.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Data/GameStatistic.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Offers/Banners/UIScrollManager.h"
#include "Game/Menu/Offers/Starter/BuyPlaneTry.h"
#include "Game/Menu/Offers/Starter/StarterPack.h"
#include "Game/Rewards/Boxes/TimerLuckyBoxInterface.h"
#include "Support/GameTest.h"

using Engine::DateTime;
using Engine::TimeSpan;

namespace {

/// A starter button over three packs drawn with these weights; the weights stand on the scene's sixth line.
std::string StarterScene(std::string_view weights) {
  return fmt::format(R"(
children:
  - name: Button
    StarterPack:
      Pack: [A, B, C]
      probabilityStarterPack: {}
      buttonStarterPack: .
      timeStarerPack: Time
    Button:
    children: [{{name: Time, Text: }}]
  - {{name: A}}
  - {{name: B}}
  - {{name: C}}
)",
                     weights);
}

constexpr int kHour = 3600;

class StarterAndBannerTest : public GameTest {
 protected:
  StarterAndBannerTest() { StartServices(); }

  void LoadStarterPack() {
    LoadSceneText(StarterScene("[1, 1, 2]"));
    RunFrames(1);
  }

  /// The draw check on `today`, after one on `last`.
  void CheckOn(DateTime last, DateTime today) {
    ClientDataCache::SetLastDateTime(StarterPack::LongDateText(last));
    // The first 19 characters are the date and time down to the second. The offset is replaced by
    // a fixed +02:00, so the day stays the one the test wrote.
    Engine::Clock::Set(today.ToRoundTrip().substr(0, 19) + "+02:00");
    LoadStarterPack();
    StarterPack::Instance()->AutoOpenStartPack();
  }

  // `skipped` is the index the carousel leaves out, with -1 leaving out none. `events` is a YAML
  // list of actions matched to banners by index.
  void LoadBanners(int banners, int skipped, const std::string& events = "[]") {
    std::string data;
    for (int i = 0; i < banners; ++i) data += "{useTermLocalize: false, content: Banner" + std::to_string(i) + "}, ";
    LoadSceneText(R"(
children:
  - use: ui/Canvas
    children:
      - name: Banners
        RectTransform: {size: [116, 150]}
        UIScrollData: {data: [)" +
                  data + R"(]}
        UIScrollManager: {itemA: CellA, itemB: CellB, theData: ., indexIgnore: )" +
                  std::to_string(skipped) + ", allEvent: " + events + R"(}
        children:
          - {name: CellA, RectTransform: {size: [116, 150]}, Image: , UIScrollItem: {image: ., title: CellA/Title}, children: [{name: Title, Text: }]}
          - {name: CellB, position: [116, 0], RectTransform: {size: [116, 150]}, Image: , UIScrollItem: {image: ., title: CellB/Title}, children: [{name: Title, Text: }]}
)");
    RunFrames(1);
  }

  /// What the cell in the display place shows.
  static std::string Showing() {
    const auto carousel = The<UIScrollManager>();
    // Two cells take turns in the display place, so the flag has to be read anew for each sample.
    const auto& shown = carousel->isTurnA ? carousel->itemA : carousel->itemB;
    return shown->title->PlainText();
  }
};

TEST_F(StarterAndBannerTest, TheWeightedPickFavoursTheFirstVariantByOneRoll) {
  // A fixed seed makes the counts repeatable. The weights sum to 4, so 8000 draws should give
  // about 4000, 2000 and 2000, each within 400.
  Engine::Random::Seed(7);
  std::map<int, int> picks;
  constexpr int kDraws = 8000;
  for (int draw = 0; draw < kDraws; ++draw) ++picks[StarterPack::GetRandomRewardLuckyBox({1, 1, 2})];
  // Rolls 0 and 1 give the first, 2 the second and 3 the third.
  EXPECT_NEAR(picks[0], kDraws / 2.0, kDraws / 20.0);
  EXPECT_NEAR(picks[1], kDraws / 4.0, kDraws / 20.0);
  EXPECT_NEAR(picks[2], kDraws / 4.0, kDraws / 20.0);
  // An empty list yields -1 instead of an index, while a weight of zero is refused with an
  // exception.
  EXPECT_EQ(StarterPack::GetRandomRewardLuckyBox({}), -1);
  EXPECT_THROW(StarterPack::GetRandomRewardLuckyBox({1, 0}), std::invalid_argument);
}

// The rule that the content check applies says of a list of weights just what the draw does with it over every roll.
TEST_F(StarterAndBannerTest, TheWeightsRuleRefusesJustTheListsWithAnEntryThatNoRollDraws) {
  // With {2, 1, 1} the rolls run from 0 to 3: the first entry takes 0, 1 and 2, the second takes
  // 3, and the third would need a 4. {2, 1, 2} adds that roll and is sound. A single entry takes
  // every roll, so even {1} passes.
  const struct {
    std::vector<int> weights;
    bool sound;
  } cases[] = {
      {{1, 1, 2}, true},  {{2, 1, 2}, true}, {{5}, true},        {{1}, true},         {{}, true},
      {{2, 1, 1}, false}, {{1, 1}, false},   {{3, 0, 2}, false}, {{1, -1, 2}, false},
  };
  for (const auto& check : cases) {
    SCOPED_TRACE(testing::PrintToString(check.weights));
    EXPECT_EQ(TimerLuckyBoxInterface::UndrawableWeight(check.weights).empty(), check.sound);
    // Lists with a weight of zero or less are put to the rule only, as the draw itself does not
    // accept them.
    if (std::ranges::any_of(check.weights, [](int weight) { return weight <= 0; })) continue;
    std::set<int> drawn;
    const int total = std::accumulate(check.weights.begin(), check.weights.end(), 0);
    // Going through each roll instead of drawing at random makes the comparison exact: a list is
    // sound when as many entries were drawn as it has.
    for (int roll = 0; roll < total; ++roll) drawn.insert(TimerLuckyBoxInterface::PickWeighted(check.weights, roll));
    EXPECT_EQ(drawn.size() == check.weights.size(), check.sound);
  }
}

TEST_F(StarterAndBannerTest, TheContentCheckNamesAStarterPackThatCanNeverBeDrawn) {
  // The scene is only added as a file and never loaded; the check reads it from there. Entries
  // count from 0 in the message, so entry 2 is the third weight.
  AddFile("scenes/Lopsided.yaml", StarterScene("[2, 1, 1]"));
  EXPECT_THAT(Engine::ContentCheck::RunAll(),
              testing::Contains(testing::EndsWith(
                  "scenes/Lopsided.yaml:6: StarterPack.probabilityStarterPack: entry 2 can never be drawn: the first "
                  "entry also takes a roll of 0, so the last weight must be 2 or more")));
}

TEST_F(StarterAndBannerTest, ADrawComesWithANewDayOfTheMonth) {
  // Only the day of the month is compared. A changed day restarts the countdown and draws a
  // variant; on the same day, a flag of 0 restarts the countdown alone and a flag of 1 leaves
  // everything as it was.
  const struct {
    DateTime last, today;
    int flagBefore;
    bool restarts, newVariant;
    int flagAfter;
  } cases[] = {
      {{2026, 3, 5, 9}, {2026, 3, 6, 10}, 0, true, true, 0},  // yesterday: drawn, the flag left alone
      {{2026, 3, 5, 9}, {2026, 3, 7, 10}, 0, true, true, 1},
      {{2026, 3, 5, 9}, {2026, 4, 5, 10}, 1, false, false, 1},  // a month later on the same day is the same day
      {{2026, 3, 5, 9}, {2026, 4, 5, 10}, 0, true, false, 1},   // the countdown again, with the same variant
  };
  for (const auto& check : cases) {
    SCOPED_TRACE(check.today.ToPlainText());
    ClientDataCache::SetDay(1);
    ClientDataCache::SetCheckOpenPopUpStarterPack(check.flagBefore);
    // Cleared so that text found here after the check shows that a variant was drawn, not just
    // that the countdown restarted.
    ClientDataCache::SetDateTimeOpenStarterPack("");
    CheckOn(check.last, check.today);
    EXPECT_EQ(!ClientDataCache::DateTimeOpenStarterPack().empty(), check.newVariant);
    // Read before another frame runs, so a restarted countdown is still exactly twelve hours.
    EXPECT_EQ(StarterPack::Instance()->timer == TimeSpan::FromHours(12), check.restarts);
    EXPECT_EQ(ClientDataCache::CheckOpenPopUpStarterPack(), check.flagAfter);
    const int drawn = ClientDataCache::RandomPack();
    EXPECT_EQ(Named("B")->IsActive(), drawn == 1);
  }
}

TEST_F(StarterAndBannerTest, TheCountdownRunsOnThroughARelaunchAndHidesTheButtonAtItsEnd) {
  // Nine hours gone plus the hour shifted below make ten, which leaves 12 - 10 = 2 hours once the
  // scene loads.
  ClientDataCache::SetResetTimeStarterPack((Engine::Clock::Now() - TimeSpan::FromHours(9)).ToRoundTrip());
  Engine::Clock::Shift(kHour);
  LoadStarterPack();
  EXPECT_NEAR(StarterPack::Instance()->timer.TotalSeconds(), 2 * kHour, 1);

  // A countdown that a draw began is kept when the scene is left, as for a battle.
  ClientDataCache::SetLastDateTime("");
  StarterPack::Instance()->AutoOpenStartPack();
  RunFrames(1);
  LoadSceneText("children: []");
  RunFrames(1);
  // Two seconds remain of the countdown that the check began, so the button is still there after
  // loading. Three seconds later it is hidden and the pack can be claimed.
  Engine::Clock::Shift(12 * kHour - 2);
  LoadStarterPack();
  EXPECT_TRUE(Named("Button")->IsActive());
  RunSeconds(3);
  EXPECT_FALSE(Named("Button")->IsActive());
  EXPECT_TRUE(StarterPack::Instance()->canClaim);
}

TEST_F(StarterAndBannerTest, AStoredDayThatDoesNotReadAsOneCountsAsNone) {
  EXPECT_EQ(StarterPack::ParseLongDate(StarterPack::LongDateText({2026, 6, 10})), DateTime(2026, 6, 10));
  // Refused are text that is no date, an unknown month name and a day that the month does not
  // have.
  for (const char* text : {"", "yesterday", "Friday, Smarch 3, 2026", "Friday, February 30, 2026"}) {
    EXPECT_FALSE(StarterPack::ParseLongDate(text)) << text;
  }
  ClientDataCache::SetLastDateTime("not a day");
  LoadStarterPack();
  StarterPack::Instance()->AutoOpenStartPack();
  EXPECT_EQ(ClientDataCache::Day(), 1);
  // The check overwrites the unreadable text with the clock's own day, here a tenth.
  EXPECT_EQ(StarterPack::ParseLongDate(ClientDataCache::LastDateTime())->Day(), 10);
}

TEST_F(StarterAndBannerTest, ATrialFlightOffersItsAircraftWhenTheRemoteSwitchAllows) {
  LoadScene("Menu");
  RunSeconds(1);
  Vuzad::Data::GameStatistic::Instance()->isRemoteBuyPlaneTry = true;
  const struct {
    int index;
    bool opens;
  } flights[] = {{3, true}, {5, false}};
  for (const auto& flight : flights) {
    // These statics outlive a scene load and must be set before the menu opens, which reads them.
    // The menu uses up the flag whether or not the index leads to an offer.
    BuyPlaneTry::isPlayPlaneTry = true;
    BuyPlaneTry::index = flight.index;
    LoadScene("Menu");
    RunSeconds(1.5);
    EXPECT_EQ(Named("PanelBuyPlaneTry")->Get<Engine::Popup>()->IsVisible(), flight.opens) << flight.index;
    EXPECT_FALSE(BuyPlaneTry::isPlayPlaneTry);
  }

  Vuzad::Data::GameStatistic::Instance()->isRemoteBuyPlaneTry = false;
  BuyPlaneTry::isPlayPlaneTry = true;
  LoadScene("Menu");
  RunSeconds(1.5);
  // With the remote switch off the menu leaves the flag standing.
  EXPECT_TRUE(BuyPlaneTry::isPlayPlaneTry);
}

TEST_F(StarterAndBannerTest, TheBannersTakeTurnsAndSkipTheOneSetAside) {
  LoadBanners(5, 0);
  std::vector<std::string> shown;
  for (int turn = 0; turn < 6; ++turn) {
    // Sampled before time moves on, so the first entry is the banner shown at the start. With
    // index 0 skipped the turn goes from 4 back to 1.
    shown.push_back(Showing());
    RunSeconds(1);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Banner1", "Banner2", "Banner3", "Banner4", "Banner1", "Banner2"}));

  LoadBanners(3, -1);
  shown.clear();
  for (int turn = 0; turn < 4; ++turn) {
    shown.push_back(Showing());
    RunSeconds(1);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Banner0", "Banner1", "Banner2", "Banner0"}));
}

TEST_F(StarterAndBannerTest, TwoBannersKeepTheirCellsAndATapPastTheActionsDoesNothing) {
  // Below three banners the carousel logs a message and stays still, so both cells keep their
  // first titles.
  LoadBanners(2, -1, "[Banners:UIScrollManager.RestartScroll]");
  EXPECT_TRUE(Logged("The Data is less than 3 elements"));
  RunSeconds(3);
  EXPECT_EQ(The<UIScrollManager>()->itemA->title->PlainText(), "Banner0");
  EXPECT_EQ(The<UIScrollManager>()->itemB->title->PlainText(), "Banner1");

  // The list holds one action, at index 0, so index 1 lies past its end. The test passes if the
  // call simply returns.
  The<UIScrollManager>()->currentIndex = 1;
  The<UIScrollManager>()->TakeAction();  // no action for the second banner
}

}  // namespace
