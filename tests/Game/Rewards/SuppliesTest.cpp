/*
 * Tests the menu's reward features: weighted box and gift rolls, tickets, star chests, daily
 * quests, achievements, red dots, the event countdown and the currency that flies to its counter.
 * The pickers are called plainly at first; the other tests share a fixture that starts the
 * services as for a returning player. A typical test sets balances or records, opens the Menu
 * scene, calls a screen's handler directly, lets simulated time run, then reads the wallet, the
 * stores or whether a named object is active. The state lives in singletons and static stores, so
 * what the menu reads at its start has to be set before OpenMenu.
 */
#include <array>
#include <stdexcept>

#include <gmock/gmock.h>

#include "Engine/Core/Random.h"
#include "Engine/Core/Schema.h"
#include "Engine/Motion/Pool.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Time/Clock.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Game/Foundation/Data/AchievementHandler.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Data/DailyQuestHandler.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Saves/AntiCheat.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Effects/AnimMoneyUICtrl.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Rewards/Boxes/LuckyBoxRewardUI.h"
#include "Game/Rewards/Boxes/TimerLuckyBoxInterface.h"
#include "Game/Rewards/Gifts/FreeGiftTab.h"
#include "Game/Rewards/Notify/NotificationUIAuto.h"
#include "Game/Rewards/Quests/AchievementBar.h"
#include "Game/Rewards/Quests/BarQuest.h"
#include "Game/Rewards/Quests/ChestReward.h"
#include "Game/Rewards/Quests/QuestAndChest.h"
#include "Game/Rewards/Supplies/UISupplies.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Storage/SaveStore.h"
#include "Support/GameTest.h"

using Vuzad::Data::AirCraftHandler;
using Vuzad::Data::AirCraftKind;
using Vuzad::Data::DailyQuestHandler;
using Vuzad::Data::GameUnit;

// The two pickers take different tables. PickRow gets ratios that are running totals already, so
// with 40, 80, 100 a roll of 40 still belongs to row 0 and 41 starts row 1. PickWeighted gets
// single weights and adds them up itself.
TEST(RewardPickTest, RowsAndWeightsAreFoundByTheirRunningTotals) {
  const std::vector<int> ratios = {40, 80, 100};
  const struct { int roll, row; } picks[] = {{0, 0}, {40, 0}, {41, 1}, {100, 2}};
  for (const auto& pick : picks) EXPECT_EQ(FreeGiftTab::PickRow(pick.roll, ratios), pick.row) << pick.roll;
  EXPECT_EQ(FreeGiftTab::PickRow(101, ratios), 2);  // past every ratio: the last row

  // The box roll on 1 to 99: ties go to the earlier row.
  const std::vector<int> percentages = {50, 30, 20};
  // The weights 50, 30, 20 add up to 50, 80, 100. A roll of 50 reaches the first total, 51 needs
  // the second, and 99 is reached only by the third.
  EXPECT_EQ(TimerLuckyBoxInterface::PickWeighted(percentages, 50), 0);
  EXPECT_EQ(TimerLuckyBoxInterface::PickWeighted(percentages, 51), 1);
  EXPECT_EQ(TimerLuckyBoxInterface::PickWeighted(percentages, 99), 2);
  // A roll of 0 lies below the range of the box roll and still lands on the first row.
  EXPECT_EQ(TimerLuckyBoxInterface::PickWeighted({1, 1}, 0), 0);
  EXPECT_EQ(TimerLuckyBoxInterface::PickWeighted({1, 1}, 1), 0);

  // An empty table and a bad one are told apart: the first answers -1, which a caller must not use
  // as an index, and the second throws.
  EXPECT_EQ(TimerLuckyBoxInterface::GetRandomRewardLuckyBox({}), -1);
  EXPECT_THROW(TimerLuckyBoxInterface::GetRandomRewardLuckyBox({3, 0}), std::invalid_argument);
}

namespace {

/// The menu, on a player's later visit: the first-run navigator no longer holds the red dots back.
class SuppliesTest : public GameTest {
 protected:
  // The flag is written before the services start, so that anything they read on starting already
  // finds a returning player.
  SuppliesTest() {
    Platform::Preferences::SetInt("NEW_USER", 0);
    StartServices();
  }

  // The second of simulated time lets the scene's first frames run, so that a test meets a menu
  // that has started.
  static void OpenMenu() {
    LoadScene("Menu");
    RunSeconds(1);
  }
  static Engine::Ref<GameUnit> Wallet() { return GameUnit::Instance(); }
  static bool Shown(const std::string& path) { return Named(path)->IsActive(); }
  /// A seed whose first draw is `roll` on the box's 1 to 99.
  static uint64_t SeedWhoseFirstRollIs(int roll) {
    // Tries 1, 2, 3 and so on until a fresh source gives the wanted first draw. It helps only if
    // the tested code draws with the same range, and draws first after the seeding. A roll outside
    // 1 to 99 would never turn up and the loop would not end.
    uint64_t seed = 1;
    while (Engine::RandomSource(seed).Range(1, 100) != roll) ++seed;
    return seed;
  }
};

}  // namespace

// The last argument is the row's place in the list. On an aircraft row it picks the aircraft, and
// place 5 is Aircraft_08, so the number in the name is not the place. On a ticket row the place 7
// changes nothing: the 2 tickets go to the spin tickets.
TEST_F(SuppliesTest, ABoxRowPaysCraftsToTheAircraftOfItsPlaceInTheList) {
  // Crafts are compared with the count before, so the test does not depend on what a new player
  // starts with.
  const int before = AirCraftHandler::Instance()->GetAirCraft(AirCraftKind::Aircraft_08).currentCraft;
  LuckyBoxRewardUI::RewardPlayer(LuckyBoxType::Aircraft, 4, 5);
  EXPECT_EQ(AirCraftHandler::Instance()->GetAirCraft(AirCraftKind::Aircraft_08).currentCraft, before + 4);
  LuckyBoxRewardUI::RewardPlayer(LuckyBoxType::Ticket, 2, 7);
  EXPECT_EQ(Wallet()->SpinTicketNumber(), 2);
}

// The popup's roll on 1 to 99 goes to the first row whose running total reaches it, and past them all to none.
TEST_F(SuppliesTest, ABoxPaysTheFirstRowWhoseRunningTotalReachesItsRoll) {
  OpenMenu();
  KivManager::Instance()->OpenPopup("LuckyBoxReward");
  RunSeconds(1);  // what its own opening rolled is paid by now
  const auto popup = The<LuckyBoxRewardUI>();
  // The first number is the row's weight. With 1 and 1 behind it a won row pays exactly 1, which
  // the expected differences below count on.
  const std::vector<UnstableRewardItem> rows = {
      {50, 1, 1, LuckyBoxType::Gold}, {30, 1, 1, LuckyBoxType::Gem}, {20, 1, 1, LuckyBoxType::Module}};
  // These weights add up to 20 only, so a roll from 21 to 99 wins no row.
  const std::vector<UnstableRewardItem> shortRows = {{10, 1, 1, LuckyBoxType::Gold}, {10, 1, 1, LuckyBoxType::Gem}};
  // StarNumber is the gold. The order gold, gems, modules has to match that of `paid` in the
  // cases.
  const auto balances = [] {
    return std::array{Wallet()->StarNumber(), Wallet()->GemNumber(), Wallet()->ModuleNumber()};
  };
  // The rows are held by reference, so both lists above must outlive the cases.
  const struct {
    const std::vector<UnstableRewardItem>& rows;
    int roll;
    std::array<int, 3> paid;  // gold, gems, modules
  } cases[] = {
      {rows, 1, {1, 0, 0}},  {rows, 50, {1, 0, 0}},      {rows, 51, {0, 1, 0}},
      {rows, 99, {0, 0, 1}}, {shortRows, 20, {0, 1, 0}}, {shortRows, 21, {0, 0, 0}},
  };
  for (const auto& check : cases) {
    SCOPED_TRACE(check.roll);
    popup->data.rewardNormalBox = check.rows;
    const auto before = balances();
    // Seeded directly before the call, so that the popup's roll is the first draw. Any draw in
    // between would shift the result.
    Engine::Random::Seed(SeedWhoseFirstRollIs(check.roll));
    popup->ReceivedRewardNormalBox();
    // Long enough for the walk over at most three rows, at one row a frame, to end.
    RunSeconds(0.5);
    const auto after = balances();
    EXPECT_EQ((std::array{after[0] - before[0], after[1] - before[1], after[2] - before[2]}), check.paid);
    // The claim button appears even when no row was won (21 on the short list), so the player can
    // still leave the popup.
    EXPECT_TRUE(popup->btnClaim->Owner().IsActive());
  }
}

// The roll walks a row a frame, and a popup hidden before the walk reaches the won row pays nothing.
TEST_F(SuppliesTest, ABoxPaysOnTheFrameItsWalkReachesTheWonRowAndNotOnceHidden) {
  OpenMenu();
  KivManager::Instance()->OpenPopup("LuckyBoxReward");
  RunSeconds(1);
  const auto popup = The<LuckyBoxRewardUI>();
  // The running totals are 50, 80 and 100, so a roll of 99 is reached only at the third row and
  // the walk takes three frames.
  popup->data.rewardNormalBox = {
      {50, 1, 1, LuckyBoxType::Gold}, {30, 1, 1, LuckyBoxType::Gem}, {20, 1, 1, LuckyBoxType::Module}};
  const int modules = Wallet()->ModuleNumber();
  constexpr int kRollOfTheLastRow = 99;

  Engine::Random::Seed(SeedWhoseFirstRollIs(kRollOfTheLastRow));
  popup->ReceivedRewardNormalBox();
  // The payment is tied to the frame count, so this part runs exact frames where other tests run
  // seconds.
  RunFrames(2);
  EXPECT_EQ(Wallet()->ModuleNumber(), modules);  // two rows walked, the third not yet
  RunFrames(1);
  EXPECT_EQ(Wallet()->ModuleNumber(), modules + 1);

  Engine::Random::Seed(SeedWhoseFirstRollIs(kRollOfTheLastRow));
  popup->ReceivedRewardNormalBox();
  // Stops one frame short of the payment, the last moment at which hiding the popup can still
  // prevent it.
  RunFrames(2);
  popup->Owner().SetActive(false);
  RunSeconds(0.5);
  // The one module more is the first walk's. The half second gave the second walk far more than
  // the single frame it still needed.
  EXPECT_EQ(Wallet()->ModuleNumber(), modules + 1);
}

// With two tickets in the wallet a second opening would be affordable, so only the block on a box
// already opening can stop it. The count goes 2, 2, 1 and, after the claim and a third tap, 0.
TEST_F(SuppliesTest, ASecondTapWhileABoxOpensSpendsNoSecondTicket) {
  Wallet()->AddNormalBox(2);
  OpenMenu();
  const auto boxes = TimerLuckyBoxInterface::Instance();
  boxes->OnClickNormalBox();
  boxes->OnClickNormalBox();
  // The ticket is spent with the prize, so that a game ended while the box opens keeps it.
  EXPECT_EQ(Wallet()->NormalBoxTicketNumber(), 2);
  RunSeconds(2);
  EXPECT_TRUE(Named("LuckyBoxReward")->IsActive());
  EXPECT_EQ(Wallet()->NormalBoxTicketNumber(), 1);
  // The claim is what frees the button again. Without it the next tap would still meet the box
  // opened before.
  The<LuckyBoxRewardUI>()->OnClickClaimReward();
  RunSeconds(1);
  boxes->OnClickNormalBox();  // once claimed, the next one opens
  RunSeconds(2);
  EXPECT_EQ(Wallet()->NormalBoxTicketNumber(), 0);
}

// Nothing here asks the dots to refresh and no frame runs between a wallet change and its checks,
// so each change has to reach the dots at once by itself.
TEST_F(SuppliesTest, TheSupplyDotsFollowTheTickets) {
  OpenMenu();
  const auto dots = NotificationUIAuto::instance;
  ASSERT_TRUE(dots);
  EXPECT_FALSE(Shown("NavSupplies/Dot"));
  // A spin ticket: the wheel's dot, the free-gift tab's and the page's, not the supplies tab's.
  Wallet()->AddSpinTicket(1);
  EXPECT_TRUE(Shown("OpenWheel/Dot"));
  EXPECT_TRUE(Shown("FreeGiftsButton/Dot"));
  EXPECT_TRUE(Shown("NavSupplies/Dot"));
  EXPECT_FALSE(Shown("SuppliesButton/Dot"));
  // Takes the spin ticket away again, so that the page's dot checked below can come only from the
  // box ticket.
  Wallet()->MinusSpinTicket(1);
  // A box ticket: its button's dot, the supplies tab's and the page's.
  Wallet()->AddEpicBox(1);
  EXPECT_TRUE(Shown("EpicCard/Open/Dot"));
  EXPECT_FALSE(Shown("NormalCard/Open/Dot"));
  EXPECT_TRUE(Shown("SuppliesButton/Dot"));
  EXPECT_FALSE(Shown("FreeGiftsButton/Dot"));
  EXPECT_TRUE(Shown("NavSupplies/Dot"));
}

// The page is left through its free-gift tab. That tap has to set the static InFreeGiftTab, show
// the tab and also close a wheel popup opened on top, which would otherwise stay over the gifts.
TEST_F(SuppliesTest, LeavingTheSuppliesPageShowsTheFreeGiftsAndClosesTheWheel) {
  OpenMenu();
  const auto supplies = UISupplies::instance;
  supplies->OnClickTabSupplies();
  EXPECT_FALSE(UISupplies::InFreeGiftTab);
  KivManager::Instance()->OpenPopup("LuckyWheel");
  // Lets the wheel open first, so that there is an open popup to close.
  RunSeconds(0.5);
  supplies->OnClickTabFreeGift();
  RunSeconds(1);
  EXPECT_TRUE(UISupplies::InFreeGiftTab);
  EXPECT_FALSE(Named("LuckyWheel")->IsActive());
  EXPECT_TRUE(Shown("FreeGiftTab"));
}

TEST_F(SuppliesTest, ATicketBoughtWithExactlyItsPriceLeavesNoGold) {
  // 500 is exactly the ticket's price, so the check on the balance has to accept equality.
  Wallet()->SetGoldAfter(500);
  OpenMenu();
  UISupplies::instance->OnClickBuyLuckyWheelTicket();
  EXPECT_EQ(Wallet()->StarNumber(), 0);
  EXPECT_EQ(Wallet()->SpinTicketNumber(), 1);
  UISupplies::instance->OnClickBuyLuckyWheelTicket();  // refused, and the not-enough popup opens
  EXPECT_EQ(Wallet()->SpinTicketNumber(), 1);
  // The refusal is immediate, but its popup needs some frames to show.
  RunSeconds(0.5);
  EXPECT_TRUE(Named("SuppliesNotEnoughGold")->IsActive());
}

TEST_F(SuppliesTest, AStarChestPaysOnceHoweverItIsClosedAndPastTheLastRowTheLastRepeats) {
  // A chest costs 10 stars, so 25 pay for two, going 25, 15, 5, and the third attempt is refused.
  ClientDataCache::SetTotalStarRemaining(25);
  // The index counts from 0, so 44 is row 45. The claim after it reads past the table and has to
  // fall back to this row.
  AntiCheat::SetInt(ChestReward::kChestIndexKey, 44);  // the last of the table's 45 rows
  OpenMenu();
  const int gold = Wallet()->StarNumber();
  const auto chest = The<QuestAndChest>();
  chest->ClaimStarChestReward();
  RunSeconds(0.5);
  EXPECT_EQ(ClientDataCache::TotalStarRemaining(), 15);
  EXPECT_TRUE(Named("StarChest/Dot")->IsActive());  // 15 left: the bar stays full and the dot on
  EXPECT_EQ(Wallet()->StarNumber(), gold + 2500);   // paid while it shows, so a kill now loses nothing
  // Going back must neither pay a second time nor take the reward away: the gold stays at 2500
  // more.
  KivManager::Instance()->Back();                   // closed without a claim
  RunSeconds(0.5);
  EXPECT_EQ(Wallet()->StarNumber(), gold + 2500);
  // The stored index runs on past the table and is not held at 44, so whoever reads it has to
  // limit it to the last row.
  EXPECT_EQ(AntiCheat::GetInt(ChestReward::kChestIndexKey), 45);

  chest->ClaimStarChestReward();
  RunSeconds(0.5);
  // Claiming pays nothing on top of what was paid on opening: two chests at 2500 make the 5000
  // below.
  The<ChestReward>()->Claim();
  RunSeconds(0.5);
  EXPECT_EQ(Wallet()->StarNumber(), gold + 5000);  // the last row again
  EXPECT_EQ(ClientDataCache::TotalStarRemaining(), 5);
  // With 5 left the next chest is out of reach, so the dot goes out.
  EXPECT_FALSE(Named("StarChest/Dot")->IsActive());
  chest->ClaimStarChestReward();  // 5 stars: a notice, and nothing spent
  EXPECT_EQ(ClientDataCache::TotalStarRemaining(), 5);
  EXPECT_TRUE(Named("NoStars")->IsActive());
}

TEST_F(SuppliesTest, TheQuestsOfANewDayAreStoredWithTheirDateAtOnce) {
  OpenMenu();
  RunSeconds(0.5);
  // A kill now loses nothing: the day and its five quests are on disk.
  ReopenStores();
  EXPECT_EQ(Platform::Preferences::GetString("QuestLastTime"), "2026/06/10 10:00:00");
  int open = 0;
  // Reads the stored records themselves and not the handler, whose memory would hide a quest that
  // was never written. A key without a record counts as a default quest.
  for (const auto key : DailyQuestHandler::keys)
    open += Platform::SaveStore::Find<Vuzad::Data::DailyQuestImp>(key).value_or(Vuzad::Data::DailyQuestImp{}).isOpen;
  EXPECT_EQ(open, 5);
}

// The day is compared when the menu starts. Neither the clock passing midnight nor leaving the
// scene resets anything, so the old date is still stored in between.
TEST_F(SuppliesTest, ADayThatTurnsWhileTheMenuIsOpenIsResetAtTheNextStartAfterLeaving) {
  OpenMenu();
  const auto quests = DailyQuestHandler::Instance();
  // Some progress to lose, since a count already at 0 could not show a reset.
  quests->ChangeNumberOfMissionComplete(2);
  Engine::Clock::Set("2026-06-11T00:10:00+02:00");
  LoadSceneText("children: []");  // left with the quests tab never shown
  EXPECT_EQ(Platform::Preferences::GetString("QuestLastTime"), "2026/06/10 10:00:00");
  OpenMenu();
  EXPECT_EQ(quests->NumberOfMissionComplete(), 0);
  EXPECT_EQ(Platform::Preferences::GetString("QuestLastTime"), "2026/06/11 00:10:00");
}

TEST_F(SuppliesTest, TwoQuickPressesClaimOneStepAndAPassedSecondTargetCanBeClaimedNext) {
  OpenMenu();
  // A reference, so that the levels raised by the claims can be read from it below.
  auto& record = Vuzad::Data::AchievementHandler::Instance()->achievements[0];
  // 1000 passes the targets of the first two levels, so a second claim is due as soon as the first
  // is made.
  record.numberCurrentOfAchievement = 1000;
  KivManager::Instance()->OpenPopup("QuestPopup");
  RunSeconds(0.5);
  Named("AchievementTabButton")->Get<Engine::Toggle>()->SetOn(true);
  RunSeconds(0.5);
  const auto bar = Named("AchievementMedals")->Get<AchievementBar>();
  bar->ClaimReward();
  // No frame has run since the first press, so this one is ignored and the level stays at 1.
  bar->ClaimReward();
  EXPECT_EQ(record.level, 1);
  // The button stays because the next target has been passed too. After the short wait below it
  // takes a press again.
  EXPECT_TRUE(bar->btnGetReward->Owner().IsActive());
  RunSeconds(0.2);
  bar->ClaimReward();
  EXPECT_EQ(record.level, 2);
}

TEST_F(SuppliesTest, ClaimingTheLastQuestKeepsTheQuestDotWhileAnAchievementWaits) {
  OpenMenu();
  // Far enough for one achievement to wait. It is written straight into the record, which tells
  // nobody, so the dots are notified by hand below.
  Vuzad::Data::AchievementHandler::Instance()->achievements[1].numberCurrentOfAchievement = 100000;
  const auto quests = DailyQuestHandler::Instance();
  // Any quest open today will do, since which ones are open depends on the draw.
  auto open = std::ranges::find_if(quests->dailyQuestImps, &Vuzad::Data::DailyQuestImp::isOpen);
  ASSERT_NE(open, quests->dailyQuestImps.end());
  open->process = open->target;
  NotificationUIAuto::instance->OnDailyQuestComplete();
  NotificationUIAuto::instance->OnAchievementComplete();
  EXPECT_TRUE(Shown("Quests/Dot"));
  EXPECT_TRUE(Shown("QuestTabButton/Dot"));
  // A quest's place in dailyQuestImps is its DailyQuestType value, so the iterator's distance
  // gives the type.
  quests->ClaimQuest(static_cast<Vuzad::Data::DailyQuestType>(open - quests->dailyQuestImps.begin()));
  // The menu's dot stands for both tabs: it may go out only when neither a quest nor an
  // achievement waits. The quest tab's own dot goes out at once.
  EXPECT_TRUE(Shown("Quests/Dot"));
  EXPECT_FALSE(Shown("QuestTabButton/Dot"));
  EXPECT_TRUE(Shown("AchievementTabButton/Dot"));
}

TEST_F(SuppliesTest, AClaimedQuestAndAchievementFlyTheirCurrencyToItsCounter) {
  OpenMenu();
  // Of the three quests that pay gems, at least one is among today's five.
  auto& quests = DailyQuestHandler::Instance()->dailyQuestImps;
  using Vuzad::Data::DailyQuestType;
  const auto paysGems = {DailyQuestType::DestroyBosses, DailyQuestType::MissionsComplete,
                         DailyQuestType::CrazyIsPossible};
  const auto open = std::ranges::find_if(paysGems, [&](auto kind) { return quests[static_cast<size_t>(kind)].isOpen; });
  ASSERT_NE(open, paysGems.end());
  auto& quest = quests[static_cast<size_t>(*open)];
  quest.process = quest.target;
  Vuzad::Data::AchievementHandler::Instance()->achievements[1].numberCurrentOfAchievement = 100000;
  KivManager::Instance()->OpenPopup("QuestPopup");
  RunSeconds(0.5);

  // The pool is found by name and shared by the quest rows and the achievement bars. Copies are
  // counted from here, as it may hold some already.
  const auto pool = Engine::Pool::NamedOrNew("SpawnGemUIAchievement");
  const int before = pool->CopiesMade();
  // Lists the target of each flight now in the scene, so a claim shows both that something flies
  // and where to.
  const auto flying = [] {
    std::vector<std::string> targets;
    for (const auto& flight : Engine::Scenes::FindAll<AnimMoneyUICtrl>()) targets.push_back(flight->targetName);
    return targets;
  };
  const auto rows = Engine::Scenes::FindAll<BarQuest>();
  const auto row = std::ranges::find_if(rows, [&](const auto& bar) { return bar->typeQuest == *open; });
  ASSERT_NE(row, rows.end());
  (*row)->ClaimRewardQuest();  // pays gems
  // Read in the same frame as the claim, so exactly one flight is expected.
  EXPECT_THAT(flying(), ::testing::ElementsAre("TargetGem"));
  Named("AchievementTabButton")->Get<Engine::Toggle>()->SetOn(true);
  RunFrames(2);
  Named("AchievementEnemies")->Get<AchievementBar>()->ClaimReward();  // pays gold
  // Two frames after the change of tab the gem flight is no longer found, which leaves the gold
  // one alone.
  EXPECT_THAT(flying(), ::testing::ElementsAre("TargetStar"));
  EXPECT_EQ(pool->CopiesMade(), before + 2);
}

TEST_F(SuppliesTest, TheWeaponsDotFollowsTheModulesAndTheModeDotsTheSlotsPlayedAtStart) {
  // Both codes are set before the menu opens, because the mode dots read them only then. 1110 has
  // a digit at 0 left and gives a dot, 1111 has none left and gives no dot.
  ClientDataCache::SetAssaultACChosen(1110);
  ClientDataCache::SetBossACChosen(1111);
  Wallet()->SetModuleAfter(100000);
  // Without gems the weapons dot can come only from the modules.
  Wallet()->SetGemAfter(0);
  OpenMenu();
  EXPECT_TRUE(Shown("NavWeapons/Dot"));
  EXPECT_TRUE(Shown("Modes/Assault/Dot"));
  EXPECT_FALSE(Shown("Modes/Intercept/Dot"));

  Wallet()->MinusModule(Wallet()->ModuleNumber());
  EXPECT_FALSE(Shown("NavWeapons/Dot"));
  ClientDataCache::SetAssaultACChosen(1111);  // read at start only
  RunFrames(2);
  EXPECT_TRUE(Shown("Modes/Assault/Dot"));
}

TEST_F(SuppliesTest, TheEventsTimeLeftIsWorkedOutFromItsExpiryAtEachOpening) {
  // 3 days, 5 hours and 30 minutes ahead, or 4650 minutes. The spare half hour keeps the seconds
  // this test runs from dropping the label to 4 hours.
  ClientDataCache::SetSpecial_Event_Expired_Time(Engine::Clock::Now() +
                                                 Engine::TimeSpan::FromMinutes((3 * 24 + 5) * 60 + 30));
  OpenMenu();
  KivManager::Instance()->OpenPopup("EventPopup");
  RunSeconds(0.5);
  EXPECT_EQ(Named("Countdown/Label")->Get<Engine::Text>()->GetText(), "Ends in 3d 5h");
  KivManager::Instance()->Back();
  RunSeconds(0.5);
  // Moves the clock without running frames. 3d 5h less two days gives 1d 5h, which shows only if
  // the label is worked out anew at the second opening.
  Engine::Clock::Shift(2 * 86400);  // the menu left open for two days
  KivManager::Instance()->OpenPopup("EventPopup");
  RunSeconds(0.5);
  EXPECT_EQ(Named("Countdown/Label")->Get<Engine::Text>()->GetText(), "Ends in 1d 5h");
}

// Both flights start under parrentGemSpawnUI, the gold one too.
TEST_F(SuppliesTest, AFreeGiftsGemsAndGoldFlyFromTheirAmounts) {
  OpenMenu();
  const auto gifts = The<FreeGiftTab>();
  gifts->PoolAnimGem(0);
  gifts->PoolAnimStar(0);
  std::vector<std::string> targets;
  for (const auto& flight : Engine::Scenes::FindAll<AnimMoneyUICtrl>()) {
    EXPECT_EQ(flight->Owner().Parent().Get(), gifts->parrentGemSpawnUI.Get());
    targets.push_back(flight->targetName);
  }
  // Compared in any order, since the order in which FindAll returns them is of no interest. This
  // also fails if nothing flies, when the loop above would check nothing.
  EXPECT_THAT(targets, ::testing::UnorderedElementsAre("TargetGem", "TargetStar"));
}
