/*
 * Checks contacts between colliders, the grid that finds close pairs, ray casts and the motion of
 * bodies. Most tests place copies of the Ball template, whose Feeler notes the contacts it is told
 * of, then run frames and read those notes. The layers decide which of them can meet. The grid is
 * tested on its own against a plain search over all pairs.
 */
#include "Engine/Core/Random.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Grid.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Describe.h"
#include "Support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down its contacts.
class Feeler : public Component {
 public:
  void OnTriggerEnter(Collider& other) override {
    // Noted before the callback runs, because the callback may destroy this object.
    entered.push_back(other.Owner().Name());
    if (onEnter) onEnter();
  }
  void OnTriggerStay(Collider&) override { ++stays; }

  std::vector<std::string> entered;
  int stays = 0;
  std::function<void()> onEnter;
};

// Lets scene and template text add the component under the key Feeler.
REGISTER_COMPONENT(Feeler);

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() {
    // Foe names Shot while Shot names nobody, and one side is enough for both to meet. Dust meets
    // only itself.
    AddFile("layers.yaml", "Foe: [Shot]\nShot:\nDust: Dust");
    // The layer is a required parameter, so each use of Ball has to state one. Its circle has a
    // radius of 0.5.
    AddFile("templates/Ball.yaml", "params: {layer: required}\nCircleCollider: {layer: $layer}\nFeeler:");
  }

  static Feeler& FeelerOf(const std::string& name) { return *Named(name)->Get<Feeler>(); }
};

TEST_F(PhysicsTest, EntersOnceThenStaysAndOnlyBetweenLayersThatMeet) {
  LoadSceneText(R"(children:
    - {name: Ship, Feeler: , children: [{use: Ball, name: Foe, layer: Foe}]}
    - {each: [A, B], use: Ball, name: Shot$item, layer: Shot}
    - {each: [A, B], use: Ball, name: Dust$item, layer: Dust})");
  RunFrames(3);
  EXPECT_THAT(FeelerOf("Foe").entered, ElementsAre("ShotA", "ShotB"));
  EXPECT_THAT(FeelerOf("ShotA").entered, ElementsAre("Foe"));
  EXPECT_THAT(FeelerOf("DustA").entered, ElementsAre("DustB"));
  // Ship has a Feeler but no collider, and is not told of the contacts of its child.
  EXPECT_THAT(FeelerOf("Ship").entered, IsEmpty());
  // Three frames give one enter and two stays.
  EXPECT_EQ(FeelerOf("ShotA").stays, 2);

  // With time stopped contacts neither stay nor end, so the next running frame adds a third stay
  // and no new enter.
  Time::SetScale(0);
  RunFrames(3);
  Time::SetScale(1);
  RunFrames();
  EXPECT_EQ(FeelerOf("ShotA").stays, 3);
  EXPECT_EQ(FeelerOf("ShotA").entered.size(), 1);
}

TEST_F(PhysicsTest, ReturningReuseAndResizingMakeFreshEnters) {
  LoadSceneText("children: [{use: Ball, name: Foe, layer: Foe}, {use: Ball, name: Shot, layer: Shot}]");
  const Ref<Object> shot = Named("Shot");
  // The first entry changes nothing and stands for the first contact. Each later one must end the
  // contact, so that the two frames after it bring exactly one more enter.
  const std::function<void()> changes[] = {
      [] {},
      [&] { shot->SetActive(false), shot->SetActive(true); },
      [&] { shot->Get<CircleCollider>()->SetRadius(2); },
      [&] {
        // The frame in between lets the contact end; moving away and back within one frame would
        // go unseen. The radius of 2 from the change before remains, and 9 is still well out of
        // reach.
        shot->SetPosition({9, 0}), RunFrames(), shot->SetPosition({0, 0});
      },
  };
  size_t enters = 0;
  for (const auto& change : changes) {
    change();
    RunFrames(2);
    EXPECT_EQ(FeelerOf("Foe").entered.size(), ++enters);
  }
}

TEST_F(PhysicsTest, AShotSpentInsideItsContactHurtsOneFoeAndBothSidesHearOfIt) {
  LoadSceneText(R"(children:
    - {each: [A, B], use: Ball, name: Foe$item, layer: Foe}
    - {use: Ball, name: Shot, layer: Shot})");
  const Ref<Object> shot = Named("Shot");
  bool shotHeard = false;
  FeelerOf("Shot").onEnter = [&] { shotHeard = true; };
  // All three overlap at the origin. The contact with FoeA is handled first and ends the shot, so
  // FoeB must hear nothing, while the shot is still told of FoeA.
  FeelerOf("FoeA").onEnter = [&] {
    shot->SetActive(false);
    shot->Destroy();
    Named("FoeA")->Destroy();
  };
  RunFrames(2);
  EXPECT_TRUE(shotHeard);
  EXPECT_FALSE(shot || Named("FoeA"));
  EXPECT_THAT(FeelerOf("FoeB").entered, IsEmpty());
}

TEST_F(PhysicsTest, ShapesFollowTheirObjects) {
  // The Foe is a circle of 0.5 at the origin. At (0.9, 0.9) the distance is about 1.27, more than
  // two radii, but scale 2 raises the reach to 1.5. The first triangle's long edge passes at about
  // 0.71, although its bounds overlap the circle, and the second's at about 0.42. The offset of 3,
  // turned by 180, brings the box back to the origin.
  const std::pair<std::string, bool> cases[] = {
      {"position: [0.9, 0.9], CircleCollider: {layer: Shot}", false},
      {"position: [0.9, 0.9], scale: 2, CircleCollider: {layer: Shot}", true},
      {"position: [2, 0], BoxCollider: {layer: Shot, size: [0.2, 4]}", false},
      {"position: [2, 0], angle: 90, BoxCollider: {layer: Shot, size: [0.2, 4]}", true},
      {"position: [3, 0], angle: 180, BoxCollider: {layer: Shot, offset: [3, 0]}", true},
      {"PolygonCollider: {layer: Shot, points: [[1, 0], [1, 1], [0, 1]]}", false},
      {"PolygonCollider: {layer: Shot, points: [[0.6, 0], [1, 1], [0, 0.6]]}", true},
      {"BoxCollider: {layer: Shot, size: 500}", true},
  };
  for (const auto& [shape, touches] : cases) {
    LoadSceneText("children: [{use: Ball, name: Foe, layer: Foe}, {" + shape + "}]");
    RunFrames();
    // The bool counts as 0 or 1, so a touching shape must enter exactly once.
    EXPECT_EQ(FeelerOf("Foe").entered.size(), touches) << shape;
  }
}

TEST(GridTest, FindsEachOverlapOnceAlsoBeyondItsEdges) {
  // A fixed seed gives the same shapes in each run.
  RandomSource random(7);
  std::vector<Shape> shapes(300);
  for (Shape& shape : shapes) shape = Shape::Circle(random.InsideUnitCircle() * 30.0f, random.Range(0.1f, 4.0f));
  Grid grid;
  grid.Fill(shapes);
  for (const Shape& seeker : shapes) {
    std::vector<int> found, expected;
    grid.ForEachNear(seeker.bounds, [&](int index) { found.push_back(index); });
    for (int i = 0; i < std::ssize(shapes); ++i) {
      if (shapes[i].bounds.Overlaps(seeker.bounds)) expected.push_back(i);
    }
    // The grid promises no order, while the expected indices are ascending. Duplicates survive the
    // sort and fail the comparison, so an overlap reported twice is caught.
    std::ranges::sort(found);
    ASSERT_EQ(found, expected);
  }
}

TEST_F(PhysicsTest, ARayHitsTheNearestColliderOfItsLayers) {
  LoadSceneText(R"(children:
    - {use: Ball, name: Far, layer: Foe, position: [0, 6]}
    - {name: Near, position: [0, 4], BoxCollider: {layer: Foe}}
    - {use: Ball, name: Dust, layer: Dust, position: [0, 2]})");
  const auto foes = LayerMask::FromValue("Foe");
  // The direction need not have length 1: the 10 is a distance, not a multiple of (0, 3). The mask
  // lets the ray pass the Dust at 2, and the box at 4 is hit on its lower side at 3.5.
  const auto hit = Physics::RayCast({0, 0}, {0, 3}, 10, foes);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->Owner().Name(), "Near");
  EXPECT_NEAR(hit->point.y, 3.5f, 1e-4);
  EXPECT_EQ(hit->normal, Vec2(0, -1));
  EXPECT_NEAR(Physics::RayCast({0, 0}, {0, 1}, 10)->distance, 1.5f, 1e-4);
  // A ray that starts inside a collider hits it at distance 0.
  EXPECT_EQ(Physics::RayCast({0, 6}, {0, 1}, 10, foes)->distance, 0);
  // The ray ends at 3, short of the box at 3.5.
  EXPECT_FALSE(Physics::RayCast({0, 0}, {0, 1}, 3, foes));
}

TEST_F(PhysicsTest, ABodyMovesAndForgetsItsCourseWhenHidden) {
  LoadSceneText("children: [{name: Rock, RigidBody: {angularVelocity: 90}}]");
  const Ref<Object> rock = Named("Rock");
  The<RigidBody>()->velocity = {2, 0};
  RunSeconds(1);
  rock->SetActive(false);
  // Hiding drops the velocity set by code, so x stays at 2, while the angular velocity from the
  // scene text applies again and brings the angle to 180.
  rock->SetActive(true);
  RunSeconds(1);
  EXPECT_NEAR(rock->Position().x, 2, 1e-3);
  EXPECT_NEAR(rock->Angle(), 180, 1e-2);
}

TEST_F(PhysicsTest, AnUnknownLayerIsReported) {
  // Has to come before the load, which is what raises the error.
  ExpectError("unknown layer 'Fo'");
  LoadSceneText("children: [{CircleCollider: {layer: Fo}}]");
}
