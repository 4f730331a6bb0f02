/*
 * Checks how a released sensitivity slider is rounded, and that changes made in the pause panel
 * reach the running battle at once.
 */
#include "Engine/UI/Slider.h"
#include "Game/Menu/Settings/SettingsManager.h"
#include "Game/Player/PlayerController.h"
#include "Support/GameTest.h"

namespace {

using SettingsTest = GameTest;

TEST_F(SettingsTest, AReleasedSliderGoesToTheNearestWholeStepAndHalfwayToTheEvenOne) {
  // Ties go to the even neighbour: 2.5 gives 2, but 3.5 gives 4.
  const std::pair<float, int> cases[] = {{2.5f, 2}, {3.5f, 4}, {0.5f, 0}, {1.4f, 1}, {1.6f, 2}, {4, 4}, {0, 0}};
  for (const auto& [released, stored] : cases) {
    EXPECT_EQ(NewUI_1::SettingsManager::NearestSensivity(released), stored) << released;
  }
}

TEST_F(SettingsTest, ThePausePanelChangesTheSensitivityAndTheSkillSideOfTheBattleUnderWay) {
  LoadTables();
  LoadScene("Level1");
  RunFrames(2);
  const auto settings = The<NewUI_1::SettingsManager>();
  const auto skill = Named("SkillGroup");
  const float side = skill->LocalPosition().x;
  // At zero the mirrored position would equal the original and the checks below would prove
  // nothing.
  ASSERT_NE(side, 0.f);
  settings->SwitchLayout();
  EXPECT_FLOAT_EQ(skill->LocalPosition().x, -side);
  settings->SwitchLayout();
  EXPECT_FLOAT_EQ(skill->LocalPosition().x, side);

  const float before = The<PlayerController>()->relativeScale;
  // Moved without notifying, so only the drop below can apply the value.
  settings->slideSensivity->SetValueWithoutNotify(settings->indexSensivity + 2.2f);
  settings->DropHandleSensivity();
  EXPECT_GT(The<PlayerController>()->relativeScale, before);
}

}  // namespace
