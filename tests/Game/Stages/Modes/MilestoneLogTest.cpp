/*
 * Checks that a resource log names the mode whose milestone paid the reward. Each half stores a
 * score, raises that mode's flag and loads the menu, then reads the logs the peer received.
 */
#include "Game/Foundation/Helper.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Support/PeerTest.h"

namespace {

class MilestoneLogTest : public PeerTest {};

// The popup clears the mode flag as it opens, so the log cannot go by the flag.
TEST_F(MilestoneLogTest, AMilestoneIsLoggedUnderItsPopupsOwnMode) {
  StartServices();
  GoOnline();
  ClientDataCache::SetAssaultWaveCleared(3);
  ShowPopUpChoose::isFightEndLess = true;
  Helper::isAssaultMode = true;
  LoadScene("Menu");
  const Engine::Value assault = Received("cs_resource_log")[0];
  EXPECT_EQ(assault["itemId"].AsText(), "assault");
  EXPECT_EQ(assault["currency"].AsText(), "gold");
  EXPECT_EQ(assault["amount"].AsInt(), 200);

  ClientDataCache::SetBossDamageDealt(50000);
  ShowPopUpChoose::isFightBoss = true;
  LoadScene("Menu");
  // The assault's log still stands at index 0, so three are asked for and the intercept's two are
  // at 1 and 2.
  const Engine::Value::List logs = Received("cs_resource_log", 3);
  EXPECT_EQ(logs[1]["itemId"].AsText(), "intercept");
  EXPECT_EQ(logs[2]["itemId"].AsText(), "intercept");
  EXPECT_EQ(logs[2]["currency"].AsText(), "module");
}

}  // namespace
