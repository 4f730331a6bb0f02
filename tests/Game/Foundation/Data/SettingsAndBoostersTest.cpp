/*
 * Covers two singletons that keep player choices: the settings and the stock of boosters. Both
 * fill in missing keys one at a time, so records written before the first Instance call must
 * survive. Settings change in memory first and reach the store on a pause or at shutdown, whereas
 * boosters react to the names of the scenes being loaded.
 */
#include "Engine/Application.h"
#include "Engine/Core/Schema.h"
#include "Game/Foundation/Data/PowerUpHandler.h"
#include "Game/Foundation/Data/SettingHandler.h"
#include "Support/GameTest.h"

using namespace Platform;
using namespace Vuzad::Data;

using SettingHandlerTest = GameTest;
using PowerUpTest = GameTest;

TEST_F(SettingHandlerTest, EachMissingKeyGetsItsOwnFirstRunValue) {
  SaveStore::Save("Sensivity", 4);
  EXPECT_EQ(SettingHandler::Instance()->GetSensivity(), 4);
  EXPECT_TRUE(SettingHandler::Instance()->GetSoundState());
  EXPECT_EQ(SaveStore::Find<int>("ControlType"), 1);
}

TEST_F(SettingHandlerTest, ChangesAreAnnouncedAtOnceAndStoredOnPauseAndAtTheEnd) {
  const auto settings = SettingHandler::Instance();
  std::vector<bool> heard;
  SettingHandler::MusicChanged.Subscribe(settings.Get(), [&](bool on) { heard.push_back(on); });
  settings->ChangeMusicSetting();
  // The store still holds the old value here; the listener has already heard the new one.
  EXPECT_EQ(SaveStore::Find<bool>("IsOnMusic"), true);
  Suspend(1);
  EXPECT_EQ(SaveStore::Find<bool>("IsOnMusic"), false);
  settings->ChangeMusicSetting();
  Engine::Application::Shutdown();
  EXPECT_EQ(SaveStore::Find<bool>("IsOnMusic"), true);
  EXPECT_THAT(heard, testing::ElementsAre(false, true));
}

TEST_F(PowerUpTest, AStoredStockSurvivesAMissingFirstKeyButItsChoiceDoesNot) {
  SaveStore::Save("PowerUpHP", PowerUpInfo{.remainNumber = 3, .isChoosing = true});
  const PowerUpInfo& health = PowerUpHandler::Instance()->GetPowerUp(PowerUpKind::HP);
  EXPECT_EQ(health.remainNumber, 3);
  // A choice lasts for a run only, so the stored flag is dropped on loading while the stock of 3
  // is kept.
  EXPECT_FALSE(health.isChoosing);
  EXPECT_EQ(SaveStore::Load<PowerUpInfo>("PowerUpBooters").starToBuy, 500);
}

TEST_F(PowerUpTest, AChosenBoosterIsSpentByEachBattleSceneUntilTheMenu) {
  const auto boosters = PowerUpHandler::Instance();
  boosters->AddPowerUpNumber(PowerUpKind::HP, 1);
  boosters->ChoosePowerUp(PowerUpKind::HP);
  // The three battle scenes each take one, and the stock may fall below zero: 1, 0, -1. The menu
  // ends the choice, so the level after it takes nothing.
  for (const auto& [scene, stock] :
       {std::pair("ABoss", 1), {"ALevel3", 0}, {"AnEndLess", -1}, {"AMenu", -1}, {"ALevel4", -1}}) {
    LoadSceneText("children: []", scene);
    EXPECT_EQ(SaveStore::Load<PowerUpInfo>("PowerUpHP").remainNumber, stock) << scene;
  }
  boosters->ChoosePowerUp(PowerUpKind::HP);
  boosters->ResetStateToNotChoosing();
  // The last scene stored -1, and after choosing and resetting the stock reads 0.
  EXPECT_EQ(boosters->GetPowerUp(PowerUpKind::HP).remainNumber, 0);
  EXPECT_EQ(boosters->GetPowerUp(PowerUpKind::Magnetic).remainNumber, 0);
}
