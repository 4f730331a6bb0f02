/*
 * Samples menu animations at chosen moments of simulated time. Each test opens a real scene,
 * triggers an effect as a player would, and reads scales or animation names partway through and
 * after the end. The waits are therefore tied to the lengths of the effects, and changing an
 * effect's duration means changing them too.
 */
#include "Engine/Animation/Skeleton.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Button.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Stages/Flow/UIManager.h"
#include "Support/GameTest.h"

namespace {

class MenuEffectsTest : public GameTest {
 protected:
  MenuEffectsTest() { LoadTables(); }
};

TEST_F(MenuEffectsTest, ThePausePanelGrowsInWithTheGameStopped) {
  LoadScene("Level1");
  RunFrames(2);
  const auto panel = Named("UIPanelSettings");
  const auto flow = The<UIManager>();
  flow->Pause();
  RunSeconds(0.3);
  flow->Resume();
  RunSeconds(0.3);
  EXPECT_EQ(panel->LocalScale().x, 0.f);  // shrunk away

  flow->Pause();
  // With the time scale at 0 the panel can only grow on a clock that ignores the pause.
  ASSERT_EQ(Engine::Time::Scale(), 0.f);
  RunSeconds(0.05);
  EXPECT_LT(panel->LocalScale().x, 1.f);
  // Together with the wait above this makes 0.17 s, by when the panel has to be at full size.
  RunSeconds(0.12);
  EXPECT_FLOAT_EQ(panel->LocalScale().x, 1.f);
}

TEST_F(MenuEffectsTest, AShopExchangeButtonPulsesAsItPays) {
  Platform::Preferences::SetInt("Key_Demo", 1);
  Platform::Preferences::SetInt("Key_FirstAchievement", 1);
  LoadScene("Menu");
  RunFrames(2);
  const auto pay = Named("Gold/Row0/Pay");
  pay->Get<Engine::Button>()->Click();
  // Near the top of the pulse; by 0.22 s in all, the button is back at its own size.
  RunSeconds(0.1);
  EXPECT_NEAR(pay->LocalScale().x, 1.05f, 0.01f);
  RunSeconds(0.12);
  EXPECT_FLOAT_EQ(pay->LocalScale().x, 1.f);
}

TEST_F(MenuEffectsTest, TheNavigationDotsBeatTogetherOnceThePageChanges) {
  Platform::Preferences::SetInt("Key_Demo", 1);
  Platform::Preferences::SetInt("Key_FirstAchievement", 1);
  LoadScene("Menu");
  RunFrames(2);
  const auto shop = Named("NavShop/Dot");
  const auto weapons = Named("NavWeapons/Dot");
  shop->SetActive(true);
  // The head start puts the two dots out of step, which the check below confirms, so that finding
  // them equal later proves they were brought together.
  RunSeconds(0.4);
  weapons->SetActive(true);
  RunSeconds(0.1);
  EXPECT_GT(std::abs(shop->LocalScale().x - weapons->LocalScale().x), 0.01f);

  Named("NavHome")->Get<Engine::Button>()->Click();
  RunSeconds(0.25);
  EXPECT_FLOAT_EQ(shop->LocalScale().x, weapons->LocalScale().x);
}

TEST_F(MenuEffectsTest, TheFirstGiftsGemPopsUpAtEveryOpeningAndThenGlints) {
  Platform::Preferences::SetInt("Key_Demo", 1);
  Platform::Preferences::SetInt("Key_FirstAchievement", 1);
  LoadScene("Menu");
  RunFrames(2);
  const auto prize = Named("FreeGemsGift/Frame/Body/Prize")->Get<Engine::Skeleton>();
  // The second round shows that reopening starts again from the pop instead of staying on the
  // glint left by the first.
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    KivManager::Instance()->OpenPopup("FreeGemsGift");
    RunFrames(1);
    EXPECT_EQ(prize->AnimationName(), "pop");
    RunSeconds(0.6);
    EXPECT_EQ(prize->AnimationName(), "glint");
    KivManager::Instance()->ClosePopup("FreeGemsGift");
    RunSeconds(0.6);
  }
}

}  // namespace
