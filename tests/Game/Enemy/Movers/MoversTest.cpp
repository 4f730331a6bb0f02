/*
 * Runs two enemy movers in small scenes, one that paces until it meets a rail and one that joins a
 * looped path on request, and checks their positions and flags after a set time.
 */
#include "Engine/Motion/PathFollower.h"
#include "Game/Enemy/Movers/MoveLeftRight.h"
#include "Game/Enemy/Movers/PathLoopAction.h"
#include "Support/GameTest.h"

namespace {

using namespace Engine;

/// The movers that content adds to enemies.
class MoversTest : public GameTest {
 protected:
  MoversTest() { LoadTables(); }
};

TEST_F(MoversTest, APacerGoesRightUntilItMeetsARailAndTurns) {
  // With isLeft true the pacer moves right: 0.25 s at speed 2 gives x = 0.5. The rail's near edge
  // is at 0.9 and the pacer's radius is 0.2, so they touch at 0.7.
  LoadSceneText(R"(
children:
  - {name: Pacer, CircleCollider: {layer: Enemy, radius: 0.2}, MoveLeftRight: {speed: 2, isLeft: true}}
  - {name: Rail, tag: CheckRayCang, position: [1, 0], BoxCollider: {layer: Marker, size: [0.2, 10]}}
)");
  RunSeconds(0.25);
  EXPECT_NEAR(Named("Pacer")->Position().x, 0.5f, 0.05f);
  RunSeconds(1);
  EXPECT_FALSE(Named("Pacer")->Get<MoveLeftRight>()->isLeft);
  EXPECT_LT(Named("Pacer")->Position().x, 0.8f);
  EXPECT_FLOAT_EQ(Named("Pacer")->Position().y, 0);
}

TEST_F(MoversTest, ALoopIsTakenOnceAndWithoutOneTheEnemyKeepsItsPath) {
  AddFile("templates/Circle.yaml",
          "position: [2, 3]\nPath: {looped: true, points: [[0, 1], [1, 0], [0, -1], [-1, 0]]}");
  LoadSceneText(R"(
children:
  - {use: battle/Pools}
  - {name: Looper, PathFollower: {speed: 3}, Asteroid: {ID: Looper, maxHP: 1}, PathLoopAction: {pathLoops: [Circle], timeTransformPath: 0.5}}
  - {name: Stray, PathFollower: , Asteroid: {ID: Stray, maxHP: 1}, PathLoopAction: }
)");
  const auto looper = Named("Looper")->Get<PathLoopAction>();
  looper->SetLoopPath();
  looper->SetLoopPath();
  looper->SetLoopPathInstanly();
  // The first request raises check to 1; the two after it change nothing.
  EXPECT_EQ(looper->check, 1);
  RunSeconds(0.6);
  EXPECT_TRUE(Named("Looper")->Get<PathFollower>()->IsFollowing());
  RunSeconds(3);
  // The loop's points lie 1 from (2, 3), and 1.6 leaves room for the curve between them.
  EXPECT_LT(glm::distance(Named("Looper")->Position(), Vec2(2, 3)), 1.6f);

  Named("Stray")->Get<PathLoopAction>()->SetLoopPath();
  EXPECT_EQ(Named("Stray")->Get<PathLoopAction>()->check, 0);
  EXPECT_FALSE(Named("Stray")->Get<PathFollower>()->IsFollowing());
}

}  // namespace
