#include <map>

#include "Game/Corvane/Core/LevelManager.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"
#include "Game/Corvane/Core/WaveManager.h"
#include "Game/Online/PvP/PVPWaveCache.h"
#include "Game/Online/PvP/UIManagerPVP.h"
#include "Support/PeerTest.h"

namespace {

using Corvane::LevelManager;
using Kinds = std::map<std::string, int>;

class PvPWavesTest : public PeerTest {
 protected:
  PvPWavesTest() {
    StartServices();
    GoOnline();
  }

  /// Starts a match whose first wave is that template, and lets it run for as long as its turns take to spawn. The
  /// plane holds its fire, so that the wave does not end and make the next one.
  static Kinds SpawnsOfFirstWave(int templateIndex) {
    PVPWaveCache::ListRandom = std::vector<int>{templateIndex};
    LoadScene("PvP");
    RunFrames(2);
    UIManagerPVP::OnStartMatch.Raise(60);
    RunFrames(2);
    Corvane::QuickAccess::Player::Attack()->SetLockShot(true);
    RunSeconds(7);
    const auto level = Engine::Scenes::Find<LevelManager>();
    EXPECT_EQ(level->Owner().GetAllInChildren<Corvane::WaveManager>().size(), 1);
    return {LevelManager::enemySpawned.begin(), LevelManager::enemySpawned.end()};
  }
};

// A turn without a delay begins in the call that makes its wave, and used to send nothing.
TEST_F(PvPWavesTest, AGeneratedWaveSendsAllThatItsTemplateNames) {
  const struct {
    int index;
    const char* name;
    Kinds kinds;
  } cases[] = {
      {1, "Pincer", {{"Scout", 12}, {"Supply", 1}, {"Fighter", 2}}},
      {2, "Bombers", {{"Bomber", 2}, {"Spinner", 8}}},
      {5, "Fortress", {{"Heavy", 1}, {"Scout", 10}}},
      {6, "Swarm", {{"Scout", 20}, {"Supply", 1}}},
      {7, "Gauntlet", {{"Rammer", 3}, {"Bomber", 2}}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(SpawnsOfFirstWave(each.index), each.kinds);
  }
}

}  // namespace
