/*
 * Checks how a PathFollower carries its object along a Path: speed, waypoint events, pauses, loops
 * and ends of the move made by a listener. SetOff loads a fresh scene and starts the move, then
 * the tests run frames and compare the ship's place and the waypoints announced. A frame lasts a
 * sixtieth of a second.
 */
#include "Engine/Motion/Path.h"
#include "Engine/Motion/PathFollower.h"
#include "Support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

class PathFollowerTest : public EngineTest {
 protected:
  // The path object stands at (1, 0), so the square's corners lie at (1, 0), (3, 0), (3, 2) and
  // (1, 2) in the world. May be called again within a test, as each call replaces the scene and
  // both references.
  void SetOff(float speed, const std::string& type = "Straight") {
    LoadSceneText("children: [{name: Ship, PathFollower: {nose: Up}}, {position: [1, 0], Path: {type: " + type +
                  ", points: [[0, 0], [2, 0], [2, 2], [0, 2]]}}]");
    ship = Named("Ship");
    follower = The<PathFollower>();
    follower->speed = speed;
    follower->Follow(The<Path>());
    reached.clear();
    // Subscribed after Follow and still told of waypoint 0, so the first announcement has to wait
    // for a frame.
    follower->reached.Subscribe(kForever, [this](int waypoint) { reached.push_back(waypoint); });
  }

  void ExpectAt(Vec2 point) const { EXPECT_LT(glm::distance(ship->Position(), point), 0.02f); }

  Ref<Object> ship;
  Ref<PathFollower> follower;
  std::vector<int> reached;
};

TEST_F(PathFollowerTest, AnnouncesEveryWaypointFromItsPlaceAtAnySpeed) {
  // At 5000 the whole path fits into one frame, and the ship must still stand on waypoint 2 while
  // its listener runs.
  for (const float speed : {3.0f, 5000.0f}) {
    SetOff(speed, "CatmullRom");
    follower->AtWaypoint(2).Subscribe(kForever, [&] { ExpectAt({3, 2}); });
    RunSeconds(3);
    EXPECT_THAT(reached, ElementsAre(0, 1, 2, 3));
    EXPECT_FALSE(follower->IsFollowing());
    ExpectAt({1, 2});
  }
}

TEST_F(PathFollowerTest, KeepsASteadySpeedRoundACurve) {
  SetOff(3, "CatmullRom");
  // 110 frames of 0.05 make 5.5, less than the 6 of the straight legs, so the move cannot end
  // inside the loop.
  for (int frame = 0; frame < 110; ++frame) {
    const Vec2 before = ship->Position();
    RunFrames();
    ASSERT_NEAR(glm::distance(before, ship->Position()), 0.05f, 0.001f);
  }
}

TEST_F(PathFollowerTest, SpeedIsForTheNextMoveUnlessChangedAtOnce) {
  SetOff(1);
  // The move under way keeps speed 1 and covers one unit in the second; ChangeSpeed then covers
  // two, round the corner at (3, 0).
  follower->speed = 9;
  RunSeconds(1);
  ExpectAt({2, 0});
  EXPECT_NEAR(ship->Angle(), -90, 0.1f);
  follower->ChangeSpeed(2);
  RunSeconds(1);
  ExpectAt({3, 1});
}

TEST_F(PathFollowerTest, PausesOnAWaypointForATimeOrUntilResumed) {
  SetOff(6000);
  follower->AtWaypoint(1).Subscribe(kForever, [&] { follower->Pause(1); });
  follower->AtWaypoint(2).Subscribe(kForever, [&] { follower->Pause(); });
  // The pause at waypoint 1 lasts a second, so at 0.9 the ship still waits there. The pause at
  // waypoint 2 has no time and holds until Resume.
  RunSeconds(0.9);
  ExpectAt({3, 0});
  RunSeconds(5);
  ExpectAt({3, 2});
  follower->Resume();
  RunFrames();
  EXPECT_THAT(reached, ElementsAre(0, 1, 2, 3));
}

TEST_F(PathFollowerTest, GoesRoundALoop) {
  SetOff(4);
  follower->Loop();
  // 4 * 2.75 = 11 units, one round of 8 and 3 more: two to (3, 0) and one up.
  RunSeconds(2.75);
  EXPECT_THAT(reached, ElementsAre(0, 1, 2, 3, 0, 1));
  ExpectAt({3, 1});
}

TEST_F(PathFollowerTest, AListenerMayEndTheMove) {
  // The lambdas reach ship and follower through the fixture, so they act on the scene of the
  // latest SetOff.
  const std::function<void()> endings[] = {
      [&] { ship->Destroy(); },
      [&] { ship->SetActive(false); },
      [&] { follower->SetEnabled(false); },
      [&] { ship->SetActive(false), ship->SetActive(true); },
      [&] { follower->ClearWaypointEvents(), follower->Stop(); },
  };
  for (const auto& ending : endings) {
    SetOff(5000);
    follower->AtWaypoint(1).Subscribe(kForever, ending);
    RunFrames(3);
    // The event of waypoint 1 comes before the general one, so a listener that ends the move there
    // also keeps 1 out of the list. Switching the ship off and on again does not resume the move.
    EXPECT_THAT(reached, ElementsAre(0));
  }
}
