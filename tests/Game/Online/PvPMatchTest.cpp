#include "Engine/Core/Json.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Corvane/Core/LevelManagerCore.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"
#include "Game/Online/PvP/UIManagerPVP.h"
#include "Support/PeerTest.h"

namespace {

class PvPMatchTest : public PeerTest {
 protected:
  PvPMatchTest() {
    LoadSceneText("children: [{use: Services}]");
    RunFrames(2);
    GoOnline();
    LoadScene("PvP");
    RunFrames(2);
    UIManagerPVP::OnStartMatch.Raise(60);
    RunSeconds(1);
  }

  static void ShootDown() {
    Corvane::LevelManagerCore::Instance()->OnGameStateChange.Raise(Corvane::GameStateType::GameOver);
    RunSeconds(0.5);
  }

  static std::string TextOf(const std::string& path) { return Named(path)->Get<Engine::Text>()->GetText(); }
};

TEST_F(PvPMatchTest, TheBackupComesInOnceAndThenTheScoreIsFrozen) {
  Received("cs_load_game_handle");
  Corvane::LevelManagerCore::SetScore(120);
  EXPECT_EQ(TextOf("Tug/PlayerScore"), "120");

  const auto health = Corvane::QuickAccess::Player::Health();
  health->SetCurrentHP(health->maxHP / 4);
  EXPECT_NEAR(Named("Health/Fill")->Get<Engine::Image>()->fillAmount, 0.25f, 0.01f);

  const auto main = Corvane::QuickAccess::Player::transform();
  ShootDown();
  const auto backup = Corvane::QuickAccess::Player::transform();
  EXPECT_FALSE(main);
  ASSERT_TRUE(backup);
  Corvane::LevelManagerCore::SetScore(150);
  EXPECT_EQ(TextOf("Tug/PlayerScore"), "150");

  ShootDown();
  Corvane::LevelManagerCore::SetScore(400);  // a later kill
  EXPECT_EQ(TextOf("Tug/PlayerScore"), "150");
  const auto lives = Received("cs_update_player_live", 2);
  EXPECT_EQ(lives[0]["live"].AsText(), "1");
  EXPECT_EQ(lives[1]["live"].AsText(), "0");
  const auto scores = Received("cs_update_player_score", 2);
  EXPECT_EQ(scores.back()["score"].AsText(), "150");
}

}  // namespace
