/*
 * Checks number helpers that need no scene or frames.
 */
#include <gmock/gmock.h>

#include "Game/Corvane/Core/FuCore.h"

using namespace Corvane::FuCore;

TEST(FuCoreTest, StepsIgnoreTheSignOfTheSpeedAndAnglesCountFromUp) {
  EXPECT_EQ(GoTo0(0.3f, 0.5f), 0);
  EXPECT_EQ(GoTo0(-2, 0.5f), -1.5f);
  EXPECT_EQ(GoToX(10, 9.8f, -0.5f), 10);
  // Right is -90 degrees when counted from up, and the offset of 10 is taken off that.
  EXPECT_NEAR(LockAt2D({1, 0}, 10), -100, 1e-3);
}

TEST(FuCoreTest, AShuffleLeavesItsHighestNumberLast) {
  const std::vector<int> numbers = RandomElementsArray(6, 5);
  EXPECT_THAT(numbers, testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5));
  EXPECT_EQ(numbers.back(), 5);
  EXPECT_THROW(RandomElementsArray(7, 5), std::out_of_range);
  EXPECT_TRUE(th(std::vector{1, 2, 1}));
  EXPECT_FALSE(th(std::vector{1, 2, 2}));
}
