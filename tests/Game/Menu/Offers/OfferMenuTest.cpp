/*
 * Follows the menu's offers over time: the sale book, the gem tab's rotating sale, the event's
 * button and popup, and the banners. What is offered depends on the highest normal level, the
 * aircraft owned, the weekday and the saved times of sales, so tests arrange these before opening
 * the menu. Time passes in two ways: running seconds plays animations and countdowns, while
 * shifting the clock skips hours with the menu closed. Some choices sit in static members that
 * outlive the scene, among them UiIAPHandler::PageIndex and IAPComponent::autoOpenSaleNotes, and
 * are reset where a test relies on them.
 */
#include "Engine/Time/Clock.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/Book.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/MapCamera.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Offers/Banners/UIScrollManager.h"
#include "Game/Menu/Offers/Book/UiIAPHandler.h"
#include "Game/Menu/Offers/Daily/DailyRewards.h"
#include "Game/Menu/Offers/Gems/GemUiIAPHandler.h"
#include "Game/Menu/Offers/IAPComponent.h"
#include "Game/Menu/Offers/Timers/IAPTimeManager.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Game/Rewards/Event/EventInit.h"
#include "Game/Rewards/Timers/UITimeManager.h"
#include "Platform/Storage/Preferences.h"
#include "Support/GameTest.h"

using Engine::Ref;
using Engine::TimeSpan;
namespace Preferences = Platform::Preferences;

namespace {

constexpr int kHour = 3600;

/// The menu with its offers, for a player who has come as far as the test says.
class OfferMenuTest : public GameTest {
 protected:
  OfferMenuTest() { StartServices(); }

  static void OpenMenu(int highestNormal) {
    // Saved before the scene loads, because offers are picked from this level as the menu starts.
    ClientDataCache::SetLevelHighestNormalMode(highestNormal);
    LoadScene("Menu");
    RunSeconds(1);
  }

  /// Countdowns save what they have counted when the menu goes, so the clock is moved while it is away.
  void LeaveMenuFor(double seconds) {
    // The order counts: the menu goes first and gets two frames to do so, and only then does the
    // clock jump. Otherwise the countdowns would save themselves after the jump.
    LoadSceneText("children: []");
    RunFrames(2);
    Engine::Clock::Shift(seconds);
  }

  static void OpenGemTab() { The<ShowPopUpChoose>()->TypePackShop(2); }

  static Ref<UiIAPHandler> Book() { return Named("OfferBook")->Get<UiIAPHandler>(); }
  static Ref<Engine::Popup> PopupNamed(const std::string& name) { return Named(name)->Get<Engine::Popup>(); }
  static bool Shown(const std::string& path) { return Named(path)->IsActiveInHierarchy(); }
  // Tells which offer a paper carries by the name of the object on its front.
  static std::string FrontOf(int paper) { return Book()->bookFlip->papers[paper]->Front()->Name(); }

  static void OpenBook() {
    KivManager::Instance()->OpenPopup("OfferBook");
    RunSeconds(0.5);
  }
  static void CloseBook() {
    KivManager::Instance()->Back();
    RunSeconds(0.5);
  }
};

TEST_F(OfferMenuTest, AWeekdayBookAdvertisesTheNextLockedAircraftAndSellsOnTheFocusPaper) {
  OpenMenu(8);
  // The index is static, so it starts from 0 here and the 2 expected below must come from opening
  // the book.
  UiIAPHandler::PageIndex = 0;
  OpenBook();
  EXPECT_EQ(FrontOf(0), "PackGrummanF4FWildcat");
  EXPECT_EQ(FrontOf(1), "PackGrummanF6FHellcat");
  EXPECT_EQ(FrontOf(2), "PackF100");
  // Aircraft 4 is the last locked one, and its paper would be 3: the last paper it is.
  EXPECT_EQ(UiIAPHandler::PageIndex, 2);
  EXPECT_EQ(Book()->bookFlip->CurrentPaper(), 2);
  // Paper 0 is the one on sale although the book opens on paper 2: the paper shown and the paper
  // sold are chosen separately.
  EXPECT_FALSE(ClientDataCache::GetLastTimeWithId("OfferBook_GrummanF4FWildcat").empty());
  EXPECT_TRUE(ClientDataCache::GetLastTimeWithId("OfferBook_F100").empty());  // the others never start a sale
  // The book switches the map's camera off while it is open, and closing it must give the camera
  // back.
  EXPECT_FALSE(Engine::Scenes::Find<Engine::MapCamera>(Engine::Search::IncludeInactive)->IsEnabled());

  CloseBook();
  EXPECT_TRUE(Engine::Scenes::Find<Engine::MapCamera>(Engine::Search::IncludeInactive)->IsEnabled());
}

TEST_F(OfferMenuTest, FarOnTheBookMovesItsWindowAndOpensTheAdvertisedPaperFiveTimesAtMost) {
  OpenMenu(20);
  // Twelve openings are more than two papers can use up at five each, so the limit of five is
  // really reached.
  for (int showing = 0; showing < 12; ++showing) {
    OpenBook();
    EXPECT_EQ(FrontOf(0), "PackF100");
    EXPECT_EQ(FrontOf(2), "PackOsprey");
    // Once the limits are used up, the page must still be one of the three papers.
    EXPECT_GE(UiIAPHandler::PageIndex, 0);
    EXPECT_LT(UiIAPHandler::PageIndex, 3);
    CloseBook();
  }
  EXPECT_GE(Preferences::GetInt("AircraftX_2_Show"), 1);
  EXPECT_LE(Preferences::GetInt("AircraftX_2_Show"), 5);
  EXPECT_LE(Preferences::GetInt("AircraftX_1_Show"), 5);
}

TEST_F(OfferMenuTest, ASaturdayBookRunsTheBigSaleOnEveryPaperUntilMidnight) {
  // A Saturday at 20:00, which leaves 4 hours until midnight; the checks allow for the seconds
  // spent opening the book.
  Engine::Clock::Set("2026-06-13T20:00:00+02:00");
  OpenMenu(30);
  OpenBook();
  EXPECT_EQ(UiIAPHandler::PageIndex, 2);
  for (int paper = 0; paper < 3; ++paper) {
    const auto timer = Book()->bookFlip->papers[paper]->Front()->Get<IAPTimeManager>();
    EXPECT_NEAR(timer->Remaining().TotalSeconds(), 4 * kHour, 5) << paper;
    EXPECT_TRUE(timer->allowSaveBigTime);
  }
  EXPECT_TRUE(Shown("PackOsprey/Big"));
  EXPECT_TRUE(Shown("PackOsprey/BigMark"));
}

TEST_F(OfferMenuTest, ABookOpenedOnAPaperKeepsItsPagesAndFlipsOnePageAtATime) {
  OpenMenu(8);
  // Opened and closed once beforehand, so that the papers are already laid out when a particular
  // page is asked for.
  OpenBook();
  CloseBook();
  Named("OfferHub")->Get<IAPComponent>()->OpenNotesWithPage(1);
  RunSeconds(0.5);
  EXPECT_EQ(Book()->currentPage, 1);
  EXPECT_EQ(Book()->bookFlip->CurrentPaper(), 1);
  // The request for a page suspends the automatic choice for that opening only.
  EXPECT_FALSE(UiIAPHandler::DisableAutoPick);

  Book()->ShowSpecificPage(0);
  RunSeconds(1);
  // Going from paper 0 to 2 takes two flips. They are still running after 1 s and done by 1.6 s,
  // and the controls stay locked until the last one ends.
  Book()->ShowSpecificPage(2);
  EXPECT_FALSE(Book()->nextBtn->interactable);
  RunSeconds(1);
  EXPECT_FALSE(Book()->actionButtons[0]->interactable);  // the second flip is still under way
  RunSeconds(0.6);
  EXPECT_TRUE(Book()->actionButtons[0]->interactable);
  EXPECT_EQ(Book()->bookFlip->CurrentPaper(), 2);
  // Paper 2 is the last, so there is nothing to go on to.
  EXPECT_FALSE(Shown("OfferBook/Frame/Body/Next"));

  // Closed in the middle of a flip, it opens again with its controls working.
  Book()->ShowSpecificPage(0);
  RunSeconds(0.3);
  CloseBook();
  OpenBook();
  EXPECT_TRUE(Book()->actionButtons[1]->interactable);
  EXPECT_TRUE(Book()->previousBtn->interactable);
}

TEST_F(OfferMenuTest, TheGemTabPutsAPackOnSaleFromLevelTenAndChangesItOnlyAfterADay) {
  // One level short of the sale, so neither a rotation date nor a sale mark may appear.
  OpenMenu(9);
  OpenGemTab();
  RunFrames(2);
  EXPECT_TRUE(ClientDataCache::LastDaySaleGem().empty());
  EXPECT_FALSE(Shown("GemPack2/Sale"));

  OpenMenu(12);
  OpenGemTab();
  RunFrames(2);
  EXPECT_TRUE(Shown("GemPack2/Sale"));
  EXPECT_NEAR(Named("GemPack2")->Get<IAPTimeManager>()->Remaining().TotalSeconds(), 12 * kHour, 2);
  // The first sale is always pack 2 here and leaves no key behind; the key appears once a rotation
  // has picked a pack.
  EXPECT_FALSE(Preferences::HasKey(GemUiIAPHandler::kLastSaleKey));
  const std::string firstRotation = ClientDataCache::LastDaySaleGem();
  EXPECT_FALSE(firstRotation.empty());

  LeaveMenuFor(5 * kHour);
  OpenMenu(12);
  OpenGemTab();
  RunFrames(2);
  // 12 hours less the 5 spent away. The sale goes on and the rotation date stays as it was.
  EXPECT_NEAR(Named("GemPack2")->Get<IAPTimeManager>()->Remaining().TotalSeconds(), 7 * kHour, 4);
  EXPECT_EQ(ClientDataCache::LastDaySaleGem(), firstRotation);

  // With the 5 hours before, 25 have passed: more than a day, so the pack may change.
  LeaveMenuFor(20 * kHour);
  OpenMenu(12);
  OpenGemTab();
  RunFrames(2);
  EXPECT_TRUE(Preferences::HasKey(GemUiIAPHandler::kLastSaleKey));
  EXPECT_NE(ClientDataCache::LastDaySaleGem(), firstRotation);
  // The pack is read back instead of assumed, and the sale mark has to be on that very one.
  const int onSale = Preferences::GetInt(GemUiIAPHandler::kLastSaleKey);
  EXPECT_TRUE(Shown("GemPack" + std::to_string(onSale) + "/Sale"));
}

TEST_F(OfferMenuTest, TheShopDotsFollowTheGemSaleAndGoOutWhenItEnds) {
  OpenMenu(12);
  OpenGemTab();
  RunFrames(2);
  // The menu is opened again without visiting the gem tab, so the dots must come from the saved
  // sale.
  OpenMenu(12);
  EXPECT_TRUE(Shown("NavShop/Dot"));
  EXPECT_TRUE(Named("TabGems/Dot")->IsActive());

  // Ending while the tab is open.
  LeaveMenuFor(12 * kHour - 3);
  OpenMenu(12);
  OpenGemTab();
  int ends = 0;
  Named("GemPacks")->Get<GemUiIAPHandler>()->SaleOff.Subscribe(Named("GemPacks")->Get<GemUiIAPHandler>(), [&](bool on) {
    // Counts only the signals for a sale going off, and there must be exactly one.
    ends += on ? 0 : 1;
  });
  RunSeconds(4);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(Shown("NavShop/Dot"));
  EXPECT_TRUE(Shown("GemPack2/Normal"));
}

TEST_F(OfferMenuTest, TheEventButtonFollowsTheEventsDates) {
  const auto now = Engine::Clock::Now();
  // 51 hours are 2 days and 3 hours. The extra 10 minutes keep the text from slipping to 2 hours
  // while the menu opens.
  ClientDataCache::SetSpecial_Event_Created_Time(now + TimeSpan::FromHours(51) + TimeSpan::FromMinutes(10));
  ClientDataCache::SetSpecial_Event_Expired_Time(now + TimeSpan::FromHours(75));
  OpenMenu(3);
  EXPECT_FALSE(Named("EventButton")->IsActive());
  EXPECT_EQ(Named("EventButton/Status")->Get<Engine::Text>()->PlainText(), "In 2d 3h");

  // Starting, and then ending, while the menu is open.
  LeaveMenuFor(0);
  ClientDataCache::SetSpecial_Event_Created_Time(Engine::Clock::Now() + TimeSpan::FromSeconds(3));
  ClientDataCache::SetSpecial_Event_Expired_Time(Engine::Clock::Now() + TimeSpan::FromSeconds(6));
  OpenMenu(3);
  const auto status = Named("EventButton/Status")->Get<Engine::Text>();
  // With the second spent opening the menu this is 3.5 s, past the start at 3. The next wait
  // reaches 6.5 s, past the end at 6.
  RunSeconds(2.5);
  EXPECT_TRUE(Named("EventButton")->IsActive());
  EXPECT_EQ(status->PlainText(), "Open");
  RunSeconds(3);
  EXPECT_FALSE(Named("EventButton")->IsActive());
  EXPECT_EQ(status->PlainText(), "Closed");
}

TEST_F(OfferMenuTest, TheDailyRewardOpensTheBookOnceALaunchAndOnlyFromLevelFive) {
  OpenMenu(4);
  // Stands in for the player claiming the reward.
  DailyRewards::OnClaimDone.Raise();
  RunFrames(2);
  EXPECT_FALSE(PopupNamed("OfferBook")->IsVisible());
  EXPECT_FALSE(IAPComponent::autoOpenSaleNotes);  // used up, even so

  // The flag is static and reloading the menu does not restore it, so it is set again by hand.
  IAPComponent::autoOpenSaleNotes = true;
  OpenMenu(5);
  DailyRewards::OnClaimDone.Raise();
  RunFrames(2);
  EXPECT_TRUE(PopupNamed("OfferBook")->IsVisible());
  CloseBook();
  // A second claim in the same run must leave the book closed.
  DailyRewards::OnClaimDone.Raise();
  RunFrames(2);
  EXPECT_FALSE(PopupNamed("OfferBook")->IsVisible());
}

TEST_F(OfferMenuTest, WithEveryAircraftOwnedTheBookNeverOpensByItselfAndSellsNothing) {
  const auto hangar = Vuzad::Data::AirCraftHandler::Instance();
  // Done before the menu opens, so that the book finds no locked aircraft to advertise.
  for (int kind = 0; kind < Vuzad::Data::AirCraftHandler::NUMBER_OF_AIRCRAFT; ++kind) {
    hangar->UnlockAirCraft(static_cast<Vuzad::Data::AirCraftKind>(kind));
  }
  OpenMenu(20);
  EXPECT_EQ(IAPComponent::subCounter, 0);
  DailyRewards::OnClaimDone.Raise();
  RunFrames(2);
  EXPECT_FALSE(PopupNamed("OfferBook")->IsVisible());
  // Opening it by hand still works, but its buy button is off.
  OpenBook();
  EXPECT_FALSE(Named("PackF100/Normal")->Get<Engine::Button>()->interactable);
}

TEST_F(OfferMenuTest, InTheEventsLastDaysTheShopOffersItsEndAndThePopupShowsNoWeekendCountdown) {
  ClientDataCache::SetSpecial_Event_Created_Time(Engine::Clock::Now() - TimeSpan::FromDays(5));
  ClientDataCache::SetSpecial_Event_Expired_Time(Engine::Clock::Now() + TimeSpan::FromDays(1));
  // As the event service has it once it has taken up the event.
  EventInit::Instance()->TimeToEvent = 86400;
  EventInit::Instance()->TimedOutEvent = false;
  OpenMenu(3);  // a Wednesday
  // -1 means that no banner is skipped, whereas a weekday without the event skips banner 0.
  EXPECT_EQ(Named("Banners")->Get<UIScrollManager>()->indexIgnore, -1);
  EXPECT_TRUE(Named("WeekendOffer")->IsActive());
  Named("OfferHub")->Get<IAPComponent>()->OpenOfferEvent();
  RunSeconds(0.5);
  EXPECT_FALSE(Named("EventOffer/Frame/Body/Time")->IsActive());
  // The popup saved no time for a weekend sale either, so none was started behind the hidden
  // label.
  EXPECT_TRUE(ClientDataCache::GetLastTimeWithId("EventOffer_bigSale").empty());
  // The shop's offer counts down the day that is left.
  EXPECT_NEAR(Named("WeekendOffer")->Get<UITimeManager>()->timer.TotalSeconds(), 86400, 2);
}

TEST_F(OfferMenuTest, AWeekdayWithoutTheEventSkipsTheEventsBanner) {
  // No event dates are set here, so banner, offer and button all have to stay away.
  OpenMenu(3);
  EXPECT_EQ(Named("Banners")->Get<UIScrollManager>()->indexIgnore, 0);
  EXPECT_FALSE(Named("WeekendOffer")->IsActive());
  EXPECT_FALSE(Named("EventButton")->IsActive());
  EXPECT_EQ(Named("EventButton/Status")->Get<Engine::Text>()->PlainText(), "Closed");
}

TEST_F(OfferMenuTest, TheEventPopupsCountdownRunningOutClosesTheEventButtonAtOnce) {
  ClientDataCache::SetSpecial_Event_Created_Time(Engine::Clock::Now() - TimeSpan::FromDays(5));
  ClientDataCache::SetSpecial_Event_Expired_Time(Engine::Clock::Now() + TimeSpan::FromDays(1));
  EventInit::Instance()->TimeToEvent = 86400;
  EventInit::Instance()->TimedOutEvent = false;
  OpenMenu(3);
  ASSERT_TRUE(Named("EventButton")->IsActive());
  // The hub's own count still has a day to go, so only the popup's countdown can have closed it.
  Named("OfferHub")->Get<IAPComponent>()->textEventTimeManager->TimedOut.Raise();
  // The signal must reach the shared event state as well as the button and its text.
  EXPECT_TRUE(EventInit::Instance()->TimedOutEvent);
  EXPECT_FALSE(Named("EventButton")->IsActive());
  EXPECT_EQ(Named("EventButton/Status")->Get<Engine::Text>()->PlainText(), "Closed");
}

}  // namespace
