#include "Game/Menu/Settings/SettingsManager.h"
#include "Support/GameTest.h"

namespace {

using SettingsTest = GameTest;

TEST_F(SettingsTest, AReleasedSliderGoesToTheNearestWholeStepAndHalfwayToTheEvenOne) {
  const std::pair<float, int> cases[] = {{2.5f, 2}, {3.5f, 4}, {0.5f, 0}, {1.4f, 1}, {1.6f, 2}, {4, 4}, {0, 0}};
  for (const auto& [released, stored] : cases) {
    EXPECT_EQ(NewUI_1::SettingsManager::NearestSensivity(released), stored) << released;
  }
}

}  // namespace
