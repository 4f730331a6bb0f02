/*
 * Plays a match with the test peer and checks what the screen shows and what the peer receives.
 * The fixture goes online, loads the match scene and starts a clock of 60 before a test body runs.
 * One test loses both planes and follows score and lives through it; the other follows a weapon
 * from pickup to the end of its timer. Both change the game's state directly and then read named
 * objects of the scene.
 */
#include "Engine/Core/Json.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Corvane/Core/LevelManagerCore.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"
#include "Game/Online/PvP/BulletManagerPVP.h"
#include "Game/Online/PvP/UIManagerPVP.h"
#include "Support/PeerTest.h"

namespace {

class PvPMatchTest : public PeerTest {
 protected:
  PvPMatchTest() {
    StartServices();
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

  // This reference turns false once its plane is gone, which shows that the backup is a new plane
  // and not the main one revived.
  const auto main = Corvane::QuickAccess::Player::transform();
  ShootDown();
  const auto backup = Corvane::QuickAccess::Player::transform();
  EXPECT_FALSE(main);
  ASSERT_TRUE(backup);
  Corvane::LevelManagerCore::SetScore(150);
  EXPECT_EQ(TextOf("Tug/PlayerScore"), "150");

  // With no plane left the score stays at 150: neither the label nor the last score sent to the
  // peer takes the 400.
  ShootDown();
  Corvane::LevelManagerCore::SetScore(400);  // a later kill
  EXPECT_EQ(TextOf("Tug/PlayerScore"), "150");
  const auto lives = Received("cs_update_player_live", 2);
  EXPECT_EQ(lives[0]["live"].AsText(), "1");
  EXPECT_EQ(lives[1]["live"].AsText(), "0");
  const auto scores = Received("cs_update_player_score", 2);
  EXPECT_EQ(scores.back()["score"].AsText(), "150");
}

TEST_F(PvPMatchTest, TheWeaponShowsItsLevelAndEndsWhenItsTimerLandsOnZero) {
  namespace Plane = Corvane::QuickAccess::Player;
  ASSERT_TRUE(RunUntil([] { return !Plane::Move()->LockMove(); }));  // the timer waits out the fly-in
  // One frame's worth of time: the timer reaches exactly 0 in the next frame.
  Plane::State()->itemActiveTime = static_cast<float>(Engine::Time::kStep);
  BulletManagerPVP::Instance()->SetupBulletChange();
  Plane::Attack()->SetBulletLevel(1);
  Plane::Attack()->SetBulletLevel(3);  // the kit raises the change, +2, and the icon is still that of level 3
  EXPECT_EQ(Named("WeaponIcon")->Get<Engine::Image>()->GetSprite(), BulletManagerPVP::Instance()->listIconItems[3]);
  EXPECT_TRUE(Named("WeaponTime")->IsActive());
  // The timer runs out within these frames, which takes the bullet level from 3 to 0 and hides the
  // time display.
  RunFrames(2);
  EXPECT_EQ(Plane::Attack()->BulletLevel(), 0);
  EXPECT_FALSE(Named("WeaponTime")->IsActive());

  // Shot down with a weapon in hand: its timer does not stay on the screen.
  Plane::State()->itemActiveTime = 10;
  BulletManagerPVP::Instance()->SetupBulletChange();
  Plane::Attack()->SetBulletLevel(2);
  RunFrames(2);
  EXPECT_TRUE(Named("WeaponTime")->IsActive());
  Plane::Health()->SetCurrentHP(0);
  RunFrames(2);
  EXPECT_FALSE(Named("WeaponTime")->IsActive());
}

}  // namespace
