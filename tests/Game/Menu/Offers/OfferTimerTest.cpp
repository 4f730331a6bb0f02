/*
 * Checks a pack's sale timer and the buttons that follow it against a test clock that can be set,
 * shifted or run forward. The timer tests load a one-pack scene, write a sale start into the save
 * at some age, call one of the timer's init methods, then read the time left, the countdown text,
 * the number of time-outs and the saved keys. Ages count back from the clock's present, so the
 * clock must be moved before a start is stored. The last tests add the pack component and check
 * which buttons its sale state shows.
 */
#include "Engine/Time/Clock.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Offers/Packs/ExtendIAPUnit.h"
#include "Game/Menu/Offers/Packs/IAPUnit.h"
#include "Game/Menu/Offers/Timers/IAPTimeManager.h"
#include "Platform/Storage/SaveStore.h"
#include "Support/GameTest.h"

using Engine::DateTime;
using Engine::TimeSpan;
using Engine::Clock::Now;
namespace SaveStore = Platform::SaveStore;

namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

/// One pack with its timer, as the shop and the book hold them.
class OfferTimerTest : public GameTest {
 protected:
  OfferTimerTest() {
    LoadSceneText("children: [{use: Services}]");
    RunFrames(1);
  }

  // Both arguments are spliced into YAML at component level. `pack` follows directly on the
  // timer's line, so it must bring its own line break and indentation, as kPackFields does;
  // `extra` already gets both. A second call replaces the scene and `timer` but keeps the saved
  // keys and the `timeOuts` count.
  void LoadPack(const std::string& pack = "", const std::string& extra = "") {
    LoadSceneText(R"(
children:
  - name: Pack
    IAPTimeManager: {uniqueID: PackA, timeText: Time})" +
                  pack + R"(
    )" + extra + R"(
    children:
      - {name: Time, Text: }
      - {name: Normal, Button: }
      - {name: Sale, active: false, Button: }
      - {name: Big, active: false, Button: }
      - {name: Mark, active: false}
      - {name: BigMark, active: false}
      - {name: Extend, active: false, Button: }
      - {name: ExtendDecor}
)");
    RunFrames(1);
    timer = The<IAPTimeManager>();
    // Subscribed after the first frame, so a time-out raised while the scene starts is not
    // counted.
    timer->TimedOut.Subscribe(timer, [this] { ++timeOuts; });
  }

  static void StoreStart(std::string_view key, double secondsAgo) {
    ClientDataCache::SetLastTimeWithId(key, (Now() - TimeSpan::FromSeconds(secondsAgo)).ToRoundTrip());
  }
  // Empty when the saved text does not parse as a date, which lets a test tell a real start from a
  // missing one.
  static std::optional<DateTime> Stored(std::string_view key) {
    return DateTime::Parse(ClientDataCache::GetLastTimeWithId(key));
  }
  double Left() const { return timer->Remaining().TotalSeconds(); }
  bool TextShown() const { return Named("Pack/Time")->IsActive(); }
  static bool Shown(const std::string& path) { return Named(path)->IsActive(); }

  Engine::Ref<IAPTimeManager> timer;
  int timeOuts = 0;
};

// The brace stays open so that a test can append more fields, such as useTimeManager, before
// closing it.
constexpr const char* kPackFields = R"(
    IAPUnit: {normalButton: Normal, saleOffButton: Sale, bigSaleButton: Big, saleOffObj: Mark,
              bigSaleOffObj: BigMark, typeAirCraft: F100)";

TEST_F(OfferTimerTest, AFirstSaleRunsTwelveHoursAndCountsDownInItsText) {
  LoadPack();
  timer->InitTime();
  EXPECT_EQ(Left(), 12 * kHour);
  ASSERT_TRUE(Stored("PackA"));
  EXPECT_LT(std::abs((*Stored("PackA") - Now()).TotalSeconds()), 1);
  // 43200 seconds less 1.5 leaves 43198.5, and the text drops the fraction: 11:59:58.
  RunSeconds(1.5);
  EXPECT_TRUE(TextShown());
  EXPECT_EQ(Named("Pack/Time")->Get<Engine::Text>()->GetText(), "11:59:58");
}

// A stored start five hours old leaves 12 - 5 = 7 hours. After that whole days decide: an age of 3
// or 5 days opens a full twelve hours, while 2 or 4 days gives none.
TEST_F(OfferTimerTest, TheDayCycleOpensAFreshSaleEveryOtherDayFromTheThird) {
  const struct {
    double startedAgo;
    bool runs;
    double left;
  } cases[] = {
      {5 * kHour, true, 7 * kHour},         {13 * kHour, false, 0}, {2 * kDay + kHour, false, 0},
      {3 * kDay + kHour, true, 12 * kHour}, {4 * kDay, false, 0},   {5 * kDay + kHour, true, 12 * kHour},
  };
  LoadPack();
  for (const auto& sale : cases) {
    SCOPED_TRACE(sale.startedAgo / kHour);
    // A new component for each row, since one component grants the reopened twelve hours only
    // once.
    LoadPack();
    timeOuts = 0;
    StoreStart("PackA", sale.startedAgo);
    timer->InitTime();
    // No frame has run since InitTime, so a sale that is over reports its time-out from within
    // that call.
    EXPECT_EQ(timeOuts, sale.runs ? 0 : 1);
    EXPECT_EQ(TextShown(), sale.runs);
    if (sale.runs) {
      EXPECT_NEAR(Left(), sale.left, 1);
    }
  }
}

TEST_F(OfferTimerTest, AReopenedSaleGetsItsFreshTwelveHoursOnceAComponentLifeAndSavesTheReopening) {
  LoadPack();
  StoreStart("PackA", 3 * kDay + kHour);
  timer->InitTime();
  timer->SaveTime();
  EXPECT_LT(std::abs((*Stored("PackA") - Now()).TotalSeconds()), 1);  // the cycle counts from the reopening

  // The same old start on the same component no longer reopens. The time left falls below zero,
  // and after one more frame the time-out has been counted once and the text is hidden.
  StoreStart("PackA", 3 * kDay + kHour);
  timer->InitTime();
  EXPECT_LT(Left(), 0);
  RunFrames(1);
  EXPECT_EQ(timeOuts, 1);
  EXPECT_FALSE(TextShown());
}

TEST_F(OfferTimerTest, AStartThatDoesNotReadAsADateCountsAsNone) {
  LoadPack();
  ClientDataCache::SetLastTimeWithId("PackA", "last tuesday");
  EXPECT_FALSE(timer->QuickCheck());
  // InitTime treats the unreadable text as a first sale and overwrites it with a start that
  // parses.
  timer->InitTime();
  EXPECT_EQ(Left(), 12 * kHour);
  EXPECT_TRUE(Stored("PackA"));
}

// Unlike InitTime, this entry point starts nothing: without a stored start it times out and leaves
// the save untouched. With a start two hours old it resumes at 12 - 2 = 10 hours.
TEST_F(OfferTimerTest, OtherPacksOnlyShowASaleThatIsThere) {
  LoadPack();
  timer->InitTimeNotesIfHave();
  EXPECT_EQ(timeOuts, 1);
  EXPECT_FALSE(SaveStore::Exists("PackA"));

  StoreStart("PackA", 2 * kHour);
  timer->InitTimeNotesIfHave();
  EXPECT_TRUE(TextShown());
  EXPECT_NEAR(Left(), 10 * kHour, 1);
}

TEST_F(OfferTimerTest, AUniqueItemFirstGoesOnSaleThreeDaysAfterItIsFirstSeen) {
  LoadPack();
  timer->InitTimeUniqueItem();
  EXPECT_EQ(timeOuts, 1);
  ASSERT_TRUE(Stored("PackA"));
  // The first sighting is stored as a start twelve hours in the past, so the first sale window is
  // already used up and only the day cycle can open one.
  EXPECT_NEAR((Now() - *Stored("PackA")).TotalSeconds(), 12 * kHour, 1);

  // The stored start is already 12 hours old, so this shift makes it exactly three days old, the
  // first age at which the cycle reopens.
  Engine::Clock::Shift(3 * kDay - 12 * kHour);
  LoadPack();
  timer->InitTimeUniqueItem();
  EXPECT_TRUE(TextShown());
  EXPECT_EQ(Left(), 12 * kHour);
}

TEST_F(OfferTimerTest, ASaturdayBigSaleRunsToMidnightAndThenForgetsItself) {
  Engine::Clock::Set("2026-06-13T18:00:00+02:00");
  LoadPack();
  int begins = 0;
  timer->TimeBeginBigSale.Subscribe(timer, [&] { ++begins; });
  // 21600 seconds are the six hours from 18:00 to midnight. The length is saved beside the start,
  // under its own key.
  timer->SetMaxTimeExtend(21600);
  timer->InitBigTimeSale();
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(Left(), 6 * kHour);
  EXPECT_EQ(SaveStore::Find<int>("PackA_maxTime"), 21600);

  timer->SaveTime();  // the big sale saves its own start, and leaves the normal one alone
  EXPECT_TRUE(Stored("PackA_bigSale"));
  EXPECT_FALSE(SaveStore::Exists("PackA"));

  RunSeconds(10);
  EXPECT_NEAR(Left(), 6 * kHour - 10, 0.5);
  // Together with the ten seconds above this passes midnight, where the time-out comes once and
  // both big sale keys are erased.
  RunSeconds(6 * kHour);
  EXPECT_EQ(timeOuts, 1);
  EXPECT_FALSE(SaveStore::Exists("PackA_bigSale"));
  EXPECT_FALSE(SaveStore::Exists("PackA_maxTime"));
}

TEST_F(OfferTimerTest, AnEventOfferThatArmsAgainStoresItsNewLength) {
  Engine::Clock::Set("2026-06-13T12:00:00+02:00");  // Saturday
  LoadPack();
  SaveStore::Save("PackA_maxTime", 2 * kDay);  // last week's offer
  StoreStart("PackA_bigSale", 8 * kDay);
  // The 123 must not survive: arming replaces it with the time until Sunday 23:59, from Saturday
  // noon 24 h + 11 h 59 min = 129540 seconds.
  timer->SetMaxTimeExtend(123);
  timer->InitOfferTime();
  const int untilSunday = kDay + 11 * kHour + 59 * 60;
  EXPECT_NEAR(Left(), untilSunday, 1);
  EXPECT_NEAR(SaveStore::Find<int>("PackA_maxTime").value_or(0), untilSunday, 1);
  EXPECT_TRUE(TextShown());  // its popup, not the offer, says whether the text shows

  // Within three days of its start it stays over.
  LoadPack();
  // The start is 49 hours old and the length 24 hours, so the offer is over but too recent to arm
  // again. `timeOuts` was not reset, so a count of 1 also shows that the offer armed above raised
  // none.
  StoreStart("PackA_bigSale", 2 * kDay + kHour);
  SaveStore::Save("PackA_maxTime", kDay);
  timer->SetMaxTimeExtend(123);
  timer->InitOfferTime();
  EXPECT_EQ(timeOuts, 1);
  EXPECT_FALSE(SaveStore::Exists("PackA_bigSale"));
}

TEST_F(OfferTimerTest, QuickCheckReadsTheClockOfATimerThatNeverStarted) {
  LoadPack();
  EXPECT_FALSE(timer->QuickCheck());
  const struct {
    double startedAgo;
    bool on;
  } cases[] = {{kHour, true}, {36 * kHour, false}, {3 * kDay, true}};
  // No init method is called here; QuickCheck answers from the stored start alone. 36 hours is
  // past the first twelve and short of the third day.
  for (const auto& sale : cases) {
    StoreStart("PackA", sale.startedAgo);
    EXPECT_EQ(timer->QuickCheck(), sale.on) << sale.startedAgo / kHour;
  }
}

TEST_F(OfferTimerTest, APackLooksAsItsTimerSays) {
  LoadPack(kPackFields + std::string("}"));
  const auto pack = The<IAPUnit>();
  int saleEnds = 0;
  pack->TimedOutSaleOff.Subscribe(pack, [&] { ++saleEnds; });
  pack->ActiveSale(0, true);
  EXPECT_TRUE(Shown("Pack/Sale"));
  EXPECT_TRUE(Shown("Pack/Mark"));
  EXPECT_FALSE(Shown("Pack/Normal"));

  // Without a look of its own the big sale looks like a sale-off, and ends as one.
  Engine::Clock::Set("2026-06-13T23:59:00+02:00");
  pack->ActiveBigSaleTime(60);
  RunSeconds(61);
  EXPECT_GE(saleEnds, 1);
  EXPECT_TRUE(Shown("Pack/Normal"));
  EXPECT_FALSE(Shown("Pack/Sale"));
  EXPECT_FALSE(Shown("Pack/BigMark"));
}

TEST_F(OfferTimerTest, APackForAnOwnedAircraftCannotBeBought) {
  LoadPack(kPackFields + std::string("}"));
  Vuzad::Data::AirCraftHandler::Instance()->UnlockAirCraft(Vuzad::Data::AirCraftKind::F100);
  // The buttons are checked on a pack loaded after the unlock, so ownership is already there when
  // it starts.
  LoadPack(kPackFields + std::string("}"));
  RunFrames(1);
  EXPECT_FALSE(Named("Pack/Normal")->Get<Engine::Button>()->interactable);
  EXPECT_FALSE(Named("Pack/Sale")->Get<Engine::Button>()->interactable);
  EXPECT_FALSE(TextShown());

  // Any aircraft unlocked while a pack lives becomes the one in use.
  Vuzad::Data::AirCraftHandler::Instance()->UnlockAirCraft(Vuzad::Data::AirCraftKind::Xp55);
  EXPECT_EQ(ClientDataCache::KeySavePlane(), 4);
}

TEST_F(OfferTimerTest, APackWithoutCountdownIsAlwaysOnSaleOnTheLastPaperAndElseMakesWayForItsExtension) {
  LoadPack(std::string(kPackFields) + ", useTimeManager: false}");
  The<IAPUnit>()->ActiveSale(2, false);
  EXPECT_TRUE(Shown("Pack/Sale"));
  // The sale button shows although the timer was never initialized.
  EXPECT_FALSE(timer->initialized);

  LoadPack(std::string(kPackFields) + ", useTimeManager: false}",
           "ExtendIAPUnit: {extendButton: Extend, extendObj1: ExtendDecor}");
  // The scene has the decor active, so it is the extension that hides it at load, until ActiveSale
  // brings it back with the extend button.
  EXPECT_FALSE(Shown("Pack/ExtendDecor"));
  The<IAPUnit>()->ActiveSale(0, false);
  EXPECT_TRUE(Shown("Pack/Extend"));
  EXPECT_TRUE(Shown("Pack/ExtendDecor"));
  EXPECT_FALSE(Shown("Pack/Normal"));
  EXPECT_FALSE(The<IAPTimeManager>()->IsEnabled());
}

}  // namespace
