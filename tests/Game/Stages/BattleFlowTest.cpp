/*
 * Plays short battles and checks how the flow, the HUD and the backup panel work together, up to
 * the scene a battle ends in. The fixture starts the services and chooses level 1; a test then
 * loads a battle, waits for the plane to fly in, and acts through the player's quick access and
 * the HUD. Simulated time does the rest, so the waits are chosen to fall just before or after an
 * expected moment. The gold and the saved goals pass between scenes through static stores.
 */
#include "Engine/Input/Input.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScreenStack.h"
#include "Engine/UI/Text.h"
#include "Game/Corvane/Core/BaseEnemy.h"
#include "Game/Corvane/Core/LevelManager.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Data/DogTagHandler.h"
#include "Game/Foundation/Data/SettingHandler.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Game/Stages/Backup/AircraftBackupItem.h"
#include "Game/Stages/Backup/CallForBackup.h"
#include "Game/Stages/End/EndGameUI.h"
#include "Game/Stages/Flow/UIManager.h"
#include "Game/Stages/Hud/GameEffect.h"
#include "Game/Stages/Hud/GameplayUI.h"
#include "Support/GameTest.h"

using namespace Engine;
using namespace Vuzad::Data;
namespace Player = Corvane::QuickAccess::Player;

namespace {

class BattleFlowTest : public GameTest {
 protected:
  // The level is chosen before any battle loads, because the battle looks it up there.
  BattleFlowTest() {
    StartServices();
    ShowPopUpChoose::openLevel = 1;
  }

  /// Until the plane has flown in.
  static void TakeOff(const std::string& scene = "Sortie") {
    LoadScene(scene);
    RunSeconds(2.5);
  }

  // The two waits are part of the path: SkipThemMang is called once the plane has been down for
  // 1.1 seconds, and the callers read the panel 1.5 seconds later.
  static void ReachTheBackupPanel() {
    Player::Health()->SetCurrentHP(0);
    RunSeconds(1.1);
    The<UIManager>()->SkipThemMang();
    RunSeconds(1.5);
  }
};

TEST_F(BattleFlowTest, APauseStopsTheEnemiesAndBothTimersUntilTheCountdownEnds) {
  TakeOff("Level1");
  RunSeconds(1.5);
  const auto hud = The<GameplayUI>();
  const auto flow = The<UIManager>();
  // The wait above gives the wave time to send its first enemy; at(0) throws if there is none.
  const auto enemy = Corvane::LevelManager::aliveEnemy.at(0);
  // Takes both timers and the enemy's place by value, so two moments can be compared exactly.
  const auto state = [&] {
    const Vec2 place = enemy->Owner().Position();
    return std::tuple(hud->itemCountDownTime, hud->timeCoolDownSkillCur, place.x, place.y);
  };
  // Raising the bullet level starts the weapon's timer and UseSkill starts the cool-down, so both
  // are running when the pause comes.
  Player::Attack()->SetBulletLevel(1);
  hud->UseSkill();
  RunFrames(2);

  flow->Pause();
  const auto before = state();
  // Twice the 15 seconds the weapon lasts, so a timer that ran on would be over.
  RunSeconds(30);
  flow->Resume();
  // Each digit stands for 0.8 seconds. It is checked at 0.75, near its end, and the battle must
  // still be frozen then, so play resumes about 2.4 seconds after Resume.
  for (const char* digit : {"3", "2", "1"}) {
    RunSeconds(0.75);
    EXPECT_EQ(flow->textCountDownTime->GetText(), digit);
    EXPECT_EQ(state(), before);
    RunSeconds(0.05);
  }
  RunFrames(2);
  EXPECT_LT(hud->itemCountDownTime, std::get<0>(before));
}

TEST_F(BattleFlowTest, TheWeaponAndTheStrikeRunOnTheirTimers) {
  TakeOff();
  const auto hud = The<GameplayUI>();
  Player::Attack()->SetBulletLevel(2);
  EXPECT_EQ(hud->itemCountDownTime, 15);
  // One more frame takes off exactly this much, so the end has to count at 0 and not only below
  // it.
  hud->itemCountDownTime = Time::Delta();  // lands on exactly 0
  RunFrames();
  EXPECT_EQ(Player::Attack()->BulletLevel(), 0);
  EXPECT_FALSE(hud->itemIcon->Owner().IsActive());

  hud->timeCoolDownSkillMax = 4;
  hud->UseSkill();
  RunSeconds(1.5);
  // A locked plane stops the cool-down. Of its 4 seconds 1.5 have passed here, the 5 locked ones
  // do not count, 2 more make 3.5 with the button still off, and the last one makes 4.5.
  Player::Move()->SetLockMove(true);
  RunSeconds(5);
  EXPECT_EQ(hud->timeCoolDownSkillCur, 2);
  Player::Move()->SetLockMove(false);
  RunSeconds(2);
  EXPECT_FALSE(hud->skillButton->interactable);
  RunSeconds(1);
  EXPECT_TRUE(hud->skillButton->interactable);

  // The button moves in the running battle, without a reload.
  SettingHandler::Instance()->ChangeSkillPosition(SkillPosition::Right);
  EXPECT_GT(hud->skillButton->Owner().Position().x, 0);
}

TEST_F(BattleFlowTest, TheHudMarksOnlyTheGoalsStillOpen) {
  // Each decimal digit of the code is a goal, 1 once it is reached, and a mark shows where the
  // digit is 0. Thus 101 leaves only the middle mark, 010, and a code of 0 leaves all three.
  for (const auto& [code, marks] : {std::pair{0, "111"}, {100, "011"}, {101, "010"}, {110, "001"}, {111, "000"}}) {
    // Saved before the scene loads, since the HUD sets its marks while loading.
    ClientDataCache::SetLevelStarCountXY(1, 0, code);
    LoadScene("Sortie");
    std::string shown;
    for (const auto& mark : The<GameplayUI>()->RateStar) shown += mark->Owner().IsActive() ? '1' : '0';
    EXPECT_EQ(shown, marks) << code;
  }
}

TEST_F(BattleFlowTest, ABombHurtsEveryEnemyAMomentLaterAndTheKillsCount) {
  TakeOff("Level1");
  // Keeps the plane from shooting, so that the kills counted are the bomb's.
  Player::Attack()->SetLockShot(true);
  RunSeconds(1.5);
  const auto alive = std::ssize(Corvane::LevelManager::aliveEnemy);
  ASSERT_GT(alive, 1);
  GameEffect::TakeDameAllEnemy.Raise();
  // The damage falls between 0.15 and 0.25 seconds after the event.
  RunSeconds(0.15);
  EXPECT_EQ(The<UIManager>()->numberEnemy, 0);
  RunSeconds(0.1);
  // At least as many, because an enemy that joined after the count may be hit as well.
  EXPECT_GE(The<UIManager>()->numberEnemy, alive);
}

TEST_F(BattleFlowTest, TheBackupTakesOverTheGoldAndTheHudAndIsTheLastChance) {
  AirCraftHandler::Instance()->UnlockAirCraft(AirCraftKind::Aircraft_07);
  AirCraftHandler::Instance()->UnlockAirCraft(AirCraftKind::F100);
  // Exactly the price of one backup, which leaves 0 below.
  DogTagHandler::Instance()->SetDogTag(5);
  TakeOff();
  Player::State()->SetStar(33);
  ReachTheBackupPanel();

  const auto panel = The<CallForBackup>();
  EXPECT_EQ(panel->items[3]->statusText->GetText(), "Shot down");
  EXPECT_EQ(panel->items[4]->statusText->GetText(), "Locked");
  // The panel opens with item 7 already selected; a click on another item moves the selection.
  EXPECT_TRUE(panel->items[7]->selected->IsActive());
  panel->items[0]->Owner().Get<Button>()->Click();
  EXPECT_FALSE(panel->items[7]->selected->IsActive());
  panel->backupButton->Click();
  RunSeconds(3);

  EXPECT_EQ(DogTagHandler::Instance()->NumberOfDogTag(), 0);
  EXPECT_EQ(ClientDataCache::KeySavePlane(), 0);
  EXPECT_EQ(Player::transform()->Name(), "F38Lighting");
  // The battle waits paused once the new plane is there. The back key still has to open the pause
  // window, and Resume then starts the countdown.
  EXPECT_TRUE(The<UIManager>()->pause);
  EXPECT_EQ(The<GameplayUI>()->BarHp->fillAmount, 1);
  Input::Feed::PressBack();
  RunFrames(2);
  EXPECT_TRUE(The<UIManager>()->PauseGame->Owner().IsActive());
  The<UIManager>()->Resume();
  // Just longer than the three digits of the countdown.
  RunSeconds(2.5);
  // 33 gold were carried over from the lost plane, so one more makes 34.
  Player::State()->SetStar(Player::State()->Star() + 1);
  EXPECT_EQ(The<GameplayUI>()->starText->GetText(), "34");

  // The second loss goes straight to the Lose scene, with no panel in between, and hands the 34
  // gold on through EndGameUI.
  Player::Health()->SetCurrentHP(0);
  RunSeconds(2.1);
  EXPECT_EQ(Scenes::ActiveName(), "Lose");
  EXPECT_EQ(EndGameUI::playerStar, 34);
}

TEST_F(BattleFlowTest, NoBackupComesWithoutTheDogTags) {
  // One short of the 5 a backup costs.
  DogTagHandler::Instance()->SetDogTag(4);
  TakeOff();
  ReachTheBackupPanel();
  EXPECT_FALSE(The<CallForBackup>()->backupButton->interactable);
  EXPECT_EQ(The<CallForBackup>()->currentDogtag->GetText(), "You have 4");
}

TEST_F(BattleFlowTest, TheModesAndTheTrialEndWithoutAPanel) {
  // Empty end scenes, so that only the change of scene is tested and not what those screens do.
  const auto bare = [this](const std::string& name) { AddFile("scenes/" + name + ".yaml", "children: []"); };
  for (const char* end : {"EndBoss", "End EndLess", "Menu"}) bare(end);
  const std::pair<std::string, std::string> ends[] = {
      {"Boss", "EndBoss"}, {"EndLess", "End EndLess"}, {"Choithu", "Menu"}};
  for (const auto& [battle, end] : ends) {
    for (const bool wins : {false, true}) {
      // The same small battle is loaded under each mode's name, and the name alone decides where
      // it ends, whether won or lost.
      LoadSceneText("{use: battle/Battle, waves: [{use: battle/Wave, turns: [{TurnManager: {totalEnemy: 1}}]}]}",
                    battle);
      RunSeconds(2.5);
      wins ? Corvane::LevelManager::Instance()->EndLevel() : Player::Health()->SetCurrentHP(0);
      // A win takes longer to leave the battle than a loss.
      RunSeconds(wins ? 5.2 : 2);
      EXPECT_EQ(Scenes::ActiveName(), end) << battle << wins;
    }
  }
}

}  // namespace
