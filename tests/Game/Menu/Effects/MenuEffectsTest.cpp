#include "Engine/Time/Time.h"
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
  ASSERT_EQ(Engine::Time::Scale(), 0.f);
  RunSeconds(0.05);
  EXPECT_LT(panel->LocalScale().x, 1.f);
  RunSeconds(0.12);
  EXPECT_FLOAT_EQ(panel->LocalScale().x, 1.f);
}

}  // namespace
