/*
 * Plays the intercept boss in a loaded level and checks what it pays for damage, what it drops and
 * how its fight ends. The fixture waits for a wave to bring the boss, and RunUntil counts seconds
 * from then, so the times in a test must rise. Hits add to the boss's own dame, which a payment
 * empties, and to the static EndBoss::takeDameBoss, which keeps the fight's total. The event test
 * has to prepare the event before a level loads, so it uses a separate fixture.
 */
#include "Engine/Scene/Scenes.h"
#include "Engine/Time/Clock.h"
#include "Game/Corvane/Core/LevelManager.h"
#include "Game/Endless/EndBoss.h"
#include "Game/Enemy/Intercept/FightBoss.h"
#include "Game/Enemy/Warnings/DestroyWarningNotFollowPlayer.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Player/Items/Item.h"
#include "Game/Player/Items/ItemWingman.h"
#include "Game/Player/Items/Stars.h"
#include "Game/Rewards/Event/EventInit.h"
#include "Support/GameTest.h"
#include "Support/Tables.h"

using Engine::Ref;

namespace {

/// The intercept's boss, alone in a level, with a stand-in for the plane. The clock of these tests starts with the
/// boss.
class FightBossTest : public GameTest {
 protected:
  FightBossTest() {
    LoadTables();
    LoadSceneText(R"(
children:
  - {name: Plane, tag: Player, position: [0, -6]}
  - {use: battle/Pools}
  - {use: battle/DeadZone}
  - use: battle/Level
    waves: [{use: battle/Wave, turns: [{use: turns/Stream, enemy: Dreadwing, path: InterceptCourse, speed: 2.4, hp: 50000}]}]
)");
    EndBoss::takeDameBoss = 12345;  // left over from an earlier play
    while (!(boss = Engine::Scenes::Find<FightBoss>())) RunFrames();
    // This extra frame is the 1/60 s that elapsed starts with.
    RunFrames();
  }

  /// Runs until that many seconds have passed since the boss started.
  void RunUntil(double seconds) {
    RunSeconds(seconds - elapsed);
    elapsed = seconds;
  }

  static int Coins(int worth) {
    return static_cast<int>(std::ranges::count_if(Engine::Scenes::FindAll<Stars>(),
                                                  [worth](const Ref<Stars>& coin) { return coin->value == worth; }));
  }
  /// The boss's pick-ups: power-up boxes and repairs.
  static int Items() {
    return static_cast<int>(Engine::Scenes::FindAll<Item>().size() + Engine::Scenes::FindAll<ItemWingman>().size());
  }
  static bool Fighting() { return !Corvane::LevelManager::aliveEnemy.empty(); }

  Ref<FightBoss> boss;
  double elapsed = 1.0 / 60;
};

TEST_F(FightBossTest, APaymentBringsACoinForEveryHundredDamage) {
  // Below 200 damage pays one coin, even for 0, and from there each full hundred pays one, so 4099
  // gives 40. From 4100 on, 20 coins stay plain and the other hundreds are gathered into valued
  // ones: 6000 leaves 40, paid as 20 coins of 2, and 10000 leaves 80, paid as 26 of 3 with 2
  // dropped.
  const struct {
    int damage, plain, valued, worth;
  } payments[] = {{0, 1, 0, 1},     {150, 1, 0, 1},   {199, 1, 0, 1},    {200, 2, 0, 1},    {1000, 10, 0, 1},
                  {4000, 40, 0, 1}, {4099, 40, 0, 1}, {4100, 20, 21, 1}, {6000, 20, 20, 2}, {10000, 20, 26, 3}};
  for (const auto& payment : payments) {
    SCOPED_TRACE(payment.damage);
    const FightBoss::Payment counted = FightBoss::CoinsFor(payment.damage);
    EXPECT_EQ(counted.plain, payment.plain);
    EXPECT_EQ(counted.valued, payment.valued);
    EXPECT_EQ(counted.worth, payment.worth);
  }

  // Of 10,000 damage, 26 coins are worth 3 each, and the last of them is kept.
  boss->dame = 10000;
  const int plainBefore = Coins(1);
  boss->RewardFightBoss();
  EXPECT_EQ(Coins(1) - plainBefore, 20);
  EXPECT_EQ(Coins(3), 26);
  EXPECT_EQ(boss->_star->value, 3);
  EXPECT_EQ(boss->dame, 0);
}

TEST_F(FightBossTest, ItWarnsPaysAndDropsOnItsTimersAndLeavesAt125Seconds) {
  // The fixture left 12345 here, so 0 shows that the boss clears the total as it starts.
  EXPECT_EQ(EndBoss::takeDameBoss, 0);
  // The timers are checked 0.1 s before and after they are due, which leaves room for the frame
  // they fall on.
  RunUntil(1.9);
  EXPECT_TRUE(Engine::Scenes::FindAll<DestroyWarningNotFollowPlayer>().empty());
  RunUntil(2.1);
  EXPECT_EQ(Engine::Scenes::FindAll<DestroyWarningNotFollowPlayer>().size(), 1U);

  RunUntil(19.9);
  boss->OnTakeDamage(1000);
  EXPECT_EQ(boss->dame, 1000);
  EXPECT_EQ(Items(), 0);
  RunUntil(20.1);
  EXPECT_EQ(boss->dame, 0);
  EXPECT_EQ(Items(), 1);
  // And again every 15 s.
  boss->OnTakeDamage(500);
  RunUntil(34.9);
  EXPECT_EQ(boss->dame, 500);
  RunUntil(35.1);
  EXPECT_EQ(boss->dame, 0);
  EXPECT_EQ(EndBoss::takeDameBoss, 1500);

  RunUntil(124.9);
  EXPECT_FALSE(boss->checkEndFightBoss);
  RunUntil(125.1);
  EXPECT_TRUE(boss->checkEndFightBoss);
  // Leaving, it pays no more, but it still drops items.
  boss->OnTakeDamage(300);
  const int coins = Coins(1), items = Items();
  boss->RewardFightBoss();
  boss->DropItem();
  EXPECT_EQ(Coins(1), coins);
  EXPECT_EQ(Items(), items + 1);
  EXPECT_EQ(boss->dame, 300);
  // At 125.1 s the boss is leaving but still listed as alive; by 127.2 s it is gone from the list.
  EXPECT_TRUE(Fighting());
  RunUntil(127.2);
  EXPECT_FALSE(Fighting());
  // The 300 dealt while leaving were not paid but still count: 1500 + 300.
  EXPECT_EQ(EndBoss::takeDameBoss, 1800);
}

TEST_F(FightBossTest, ShotDownItEndsTheFightAtOnceAndEveryHitCounts) {
  bool won = false;
  // Keeps only whether the latest state is Victory, so a different state afterwards would set won
  // back to false.
  Corvane::LevelManagerCore::Instance()->OnGameStateChange.Subscribe(
      Engine::kForever, [&won](Corvane::GameStateType state) { won = state == Corvane::GameStateType::Victory; });
  RunUntil(10);
  boss->OnTakeDamage(50000);
  boss->OnTakeDamage(700);  // in the same frame, after the HP ran out
  EXPECT_EQ(EndBoss::takeDameBoss, 50700);
  RunUntil(10.2);
  EXPECT_FALSE(Fighting());
  EXPECT_TRUE(won);
  EXPECT_FALSE(boss->checkEndFightBoss);
}

class FightBossEventTest : public GameTest {};

// A payment also asks a running special event for its intercept drop, and only a running one.
TEST_F(FightBossEventTest, APaymentAsksARunningEventForItsDrop) {
  ClientDataCache::SetSpecial_Event_Expired_Time(Engine::Clock::Now().AddDays(20));
  AddFile("templates/TestItem.yaml", "EventItemInGame: {itemType: SpecialItem}");
  StartServices();
  const auto event = EventInit::Instance();
  event->itemTemplate = Engine::Template::Load("TestItem");
  event->PlayInMode(EventInit::PlayMode::INTERSEPT);
  const int before = event->modeIntercept.numberOfItemGot;

  // The count is compared after both passes, so a drop in the false pass as well would make the
  // gain twice NumberItemCanDrop.
  for (const bool running : {false, true}) {
    EventInit::IsInitialized = running;
    LoadSceneText(R"(
children:
  - {name: Plane, tag: Player, position: [0, -6]}
  - {use: battle/Pools}
  - use: battle/Level
    waves: [{use: battle/Wave, turns: [{use: turns/Stream, enemy: Dreadwing, path: InterceptCourse}]}]
)");
    Ref<FightBoss> boss;
    while (!(boss = Engine::Scenes::Find<FightBoss>())) RunFrames();
    boss->RewardFightBoss();
  }
  // Without this, a NumberItemCanDrop of 0 would let the next check pass with nothing dropped.
  EXPECT_GT(event->modeIntercept.numberOfItemGot, before);
  EXPECT_EQ(event->modeIntercept.numberOfItemGot - before, event->modeIntercept.NumberItemCanDrop);
}

}  // namespace
