/*
 * Counts the coins that each drop adds to the scene, with boss drops fixed at 9 so that the cap
 * shows in plain numbers. Starting opens repeating windows that renew the allowance, and Exit ends
 * them.
 */
#include "Game/Enemy/DropGoldHandler.h"
#include "Game/Online/PvP/PVPSingleton.h"
#include "Support/GameTest.h"

using namespace Engine;
using enum DropGoldHandler::ObjectDropper;

class DropGoldHandlerTest : public GameTest {
 protected:
  DropGoldHandlerTest() {
    LoadSceneText(R"(
children:
  - {use: battle/Pools}
  - DropGoldHandler: {coin: {tag: Coin}, mode: {minBossDrop: 9, maxBossDrop: 9}})");
  }

  static size_t Drop(DropGoldHandler::ObjectDropper dropper) {
    const size_t before = Scenes::FindAllWithTag("Coin").size();
    DropGoldHandler::Instance()->DropGold({0, 0}, dropper);
    return Scenes::FindAllWithTag("Coin").size() - before;
  }
};

TEST_F(DropGoldHandlerTest, OnlyBossCoinsAreCappedAndEachWindowLiftsTheCap) {
  DropGoldHandler::Instance()->Starting();
  RunSeconds(3);
  // A window allows 20 boss coins: 9 + 9 + 2, then none.
  for (const size_t coins : {9, 9, 2, 0}) EXPECT_EQ(Drop(Boss), coins);
  std::set<size_t> counts;
  for (int i = 0; i < 40; ++i) counts.insert(Drop(Enemy));
  // Ordinary enemies still drop one or two coins although the allowance is used up.
  EXPECT_THAT(counts, testing::ElementsAre(1, 2));

  RunSeconds(18);
  EXPECT_EQ(Drop(Boss), 0);
  RunSeconds(2);
  EXPECT_EQ(Drop(Boss), 9);

  DropGoldHandler::Instance()->Exit();
  // Exit grants one last full allowance, but no later window renews it, even after 25 s.
  for (const size_t coins : {9, 9, 2}) EXPECT_EQ(Drop(Boss), coins);
  RunSeconds(25);
  EXPECT_EQ(Drop(Boss), 0);
}

TEST_F(DropGoldHandlerTest, ThereAreNoCoinsInPvP) {
  PVPSingleton::InPvP = true;
  EXPECT_EQ(Drop(Enemy) + Drop(Boss), 0);
}
