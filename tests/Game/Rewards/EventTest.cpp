#include "Engine/Motion/Pool.h"
#include "Engine/Time/Clock.h"
#include "Game/Ext/EventInfo.h"
#include "Game/Foundation/Helper.h"
#include "Game/Foundation/Saves/AntiCheat.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Rewards/Event/EventInit.h"
#include "Game/Rewards/Event/EventMode.h"
#include "Platform/Storage/Preferences.h"
#include "Support/GameTest.h"

using Mode = EventInit::PlayMode;
namespace Preferences = Platform::Preferences;

namespace {

/// An event service with an item and a pool to drop it from, as a battle scene has, and an event that runs for weeks.
class SpecialEventTest : public GameTest {
 protected:
  SpecialEventTest() {
    ClientDataCache::SetSpecial_Event_Expired_Time(Engine::Clock::Now().AddDays(20));
    AddFile("templates/TestItem.yaml", "EventItemInGame: {itemType: SpecialItem}");
    LoadSceneText("children: [{use: Services}, {name: ItemPool, Pool: }]");
    RunFrames(2);
    Event()->itemTemplate = Engine::Template::Load("TestItem");
  }

  static Engine::Ref<EventInit> Event() { return EventInit::Instance(); }
  static int Dropped() { return Engine::Pool::Named("ItemPool")->CopiesMade(); }
  static void Kills(int count) {
    for (int i = 0; i < count; ++i) Event()->DropItem({0, 0});
  }
  static EventInfo Info(std::string name) {
    return {.eventName = std::move(name),
            .createdDate = Helper::ConvertDateTimeToMilliSeconds(Engine::Clock::Now().ToUtc()),
            .expiredDate = Helper::ConvertDateTimeToMilliSeconds(Engine::Clock::Now().ToUtc().AddDays(7))};
  }
};

}  // namespace

TEST(EventModeTest, ARequestDropsAllOrNothingAndCountsTowardTheDayEvenWhenRefused) {
  // A play's cap of 5, 6 after the day's cap of 8 is reached... and a nerfed cap of 2.
  EventMode mode(5, 2, 8, 3);
  EXPECT_EQ(mode.ItemDropOut(3), 3);
  EXPECT_EQ(mode.ItemDropOut(3), 0);  // 6 would pass the play's 5
  EXPECT_FALSE(mode.CanDrop);
  EXPECT_EQ(mode.numberOfItemGot, 6);
  mode.ResetToBegin();
  EXPECT_EQ(mode.ItemDropOut(3), 0);  // the request that crosses the day's cap drops nothing
  EXPECT_TRUE(mode.ReachedOut);
  EXPECT_EQ(mode.numberOfItemGot, 8);
  EXPECT_EQ(mode.NumberItemCanInLevel, 2);
  mode.ResetToBegin();
  EXPECT_EQ(mode.ItemDropOut(1), 1);  // after the day's cap a play drops up to the nerfed cap, uncounted
  EXPECT_EQ(mode.ItemDropOut(1), 1);
  EXPECT_EQ(mode.ItemDropOut(1), 0);
  EXPECT_EQ(mode.numberOfItemGot, 8);
}

TEST_F(SpecialEventTest, ACampaignWindowDropsTwentyAndTheNextKillIsTakenOffThePlayButNotTheDay) {
  Event()->PlayInMode(Mode::CAMPAIGN);
  Kills(21);
  EXPECT_EQ(Dropped(), 20);
  EXPECT_EQ(Event()->modeCampaign.numberOfItemGot, 21);
  // The next window starts its count again.
  RunSeconds(2 + Event()->timeRoutine + 0.5);
  Kills(5);
  EXPECT_EQ(Dropped(), 25);
  // The play's cap of the campaign row (30) ends its drops.
  Kills(20);
  EXPECT_EQ(Dropped(), 30);
  EXPECT_FALSE(Event()->modeCampaign.CanDrop);
}

TEST_F(SpecialEventTest, AFullDayAllowsFourAWindowAndATrialFlightOrTheMenuDropNothing) {
  Event()->modeCampaign.numberOfItemGot = Event()->modeCampaign.TotalItemInDay;
  Event()->PlayInMode(Mode::CAMPAIGN);
  Kills(1);  // marks the day's cap reached
  EXPECT_TRUE(Event()->modeCampaign.ReachedOut);
  Kills(10);
  EXPECT_EQ(Dropped(), 4);
  Event()->ExitMode();
  Kills(5);
  EXPECT_EQ(Dropped(), 4);
  EXPECT_EQ(Event()->CurrentMode, Mode::NONE);
}

TEST_F(SpecialEventTest, TheInterceptBossDropsItsRowsAmountOnlyWhileItFitsInThePlay) {
  Event()->PlayInMode(Mode::INTERSEPT);  // cap 30, 3 a drop
  for (int i = 0; i < 10; ++i) Event()->BossDropOutItem({0, 0});
  EXPECT_EQ(Dropped(), 30);
  Event()->BossDropOutItem({0, 0});
  EXPECT_EQ(Dropped(), 30);
  EXPECT_FALSE(Event()->modeIntercept.CanDrop);
  EXPECT_EQ(Event()->modeIntercept.numberOfItemGot, 33);
}

TEST_F(SpecialEventTest, AnEventThatIsOverDropsNothing) {
  Event()->TimedOutEvent = true;
  Event()->PlayInMode(Mode::CAMPAIGN);
  Kills(3);
  Event()->BossDropOutItem({0, 0});
  EXPECT_EQ(Dropped(), 0);
}

TEST_F(SpecialEventTest, ANewEventIsAdoptedOnceAndStartsFromNothingWithoutANotice) {
  int notices = 0;
  EventInit::OnCurrentItemChange.Subscribe(Event(), [&notices] { ++notices; });
  Event()->SetCurrentEventItem(40);
  EXPECT_EQ(notices, 1);

  Event()->isSpecialEvent = true;
  Event()->ResetIfNewSpecialEvent(Info("halloween"));
  EXPECT_EQ(Event()->CurrentEventItem(), 40);  // not a "special" one

  Event()->isSpecialEvent = false;
  Event()->ResetIfNewSpecialEvent(Info("halloween"));
  EXPECT_EQ(Event()->CurrentEventItem(), 0);
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(Event()->CurrentEventName, "halloween");
  EXPECT_EQ(AntiCheat::GetInt("EventSpecialEventItem"), 0);

  Event()->SetCurrentEventItem(7);
  EventInfo later = Info("halloween");
  later.expiredDate += 86'400'000;
  Event()->ResetIfNewSpecialEvent(later);  // the same name: new dates are ignored
  EXPECT_EQ(Event()->CurrentEventItem(), 7);
}

TEST_F(SpecialEventTest, ATotalOfAMillionIsRefusedAndOnlyWhatIsBelowItIsStored) {
  Event()->SetCurrentEventItem(999999);
  Event()->SetCurrentEventItem(999999 + 1);
  EXPECT_EQ(Event()->CurrentEventItem(), 999999);
  Event()->SaveData();
  EXPECT_EQ(AntiCheat::GetInt("EventSpecialEventItem"), 999999);
}

struct DayCase {
  const char* name;
  int daysSinceOpened;  // 99: a text that does not read
  const char* counts;
  int campaign, assault, intercept;
};

void PrintTo(const DayCase& day, std::ostream* out) { *out << day.name; }

/// Each case is a launch of its own, since the service reads the day once a process.
class SpecialEventDayTest : public GameTest, public testing::WithParamInterface<DayCase> {};

TEST_P(SpecialEventDayTest, DayCountsCompareOnlyTheDayOfTheMonthAndAnUnreadableDayIsANewOne) {
  const DayCase& day = GetParam();
  const auto now = Engine::Clock::Now();
  Preferences::SetString("OpenEventKey",
                         day.daysSinceOpened == 99 ? "not a date" : now.AddDays(-day.daysSinceOpened).ToRoundTrip());
  Preferences::SetString("TimesPlayEvent", day.counts);
  StartServices();
  const auto event = EventInit::Instance();
  EXPECT_EQ(event->modeCampaign.numberOfItemGot, day.campaign);
  EXPECT_EQ(event->modeInfinity.numberOfItemGot, day.assault);
  EXPECT_EQ(event->modeIntercept.numberOfItemGot, day.intercept);
}

// The clock starts on 10 June: 31 days back is 10 May, the same day of the month.
INSTANTIATE_TEST_SUITE_P(
    Days, SpecialEventDayTest,
    testing::Values(DayCase{"SameDay", 0, "5|6|7", 5, 6, 7}, DayCase{"SameDayOfTheMonthBefore", 31, "5|6|7", 5, 6, 7},
                    DayCase{"NextDay", 1, "5|6|7", 0, 0, 0}, DayCase{"UnreadableDay", 99, "5|6|7", 0, 0, 0},
                    DayCase{"UnreadableCount", 0, "5|x", 5, 0, 0}, DayCase{"NoCounts", 0, "", 0, 0, 0}),
    [](const testing::TestParamInfo<DayCase>& info) { return std::string(info.param.name); });
