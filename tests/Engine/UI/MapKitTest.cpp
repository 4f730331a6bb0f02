/*
 * Plays the map scene with fed pointer input and checks where the camera and the mover end up.
 * Drag spreads a gesture over frames, because the camera and buttons have to see the pointer
 * travel. The camera tests then read its height, and the mover tests follow distances to named
 * stops and count arrivals.
 */
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/MapCamera.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/WaypointsMover.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace {

class MapKitTest : public EngineTest {
 protected:
  MapKitTest() {
    LoadScene("GalleryMap");
    camera = The<MapCamera>();
  }

  // Presses for a frame, moves in ten steps of a frame each, then releases. A release right after
  // the motion leaves the map with speed to coast on.
  static void Drag(Vec2 from, Vec2 to) {
    Input::Feed::MovePointer(from);
    Input::Feed::PressPointer();
    RunFrames();
    for (int step = 1; step <= 10; ++step) {
      Input::Feed::MovePointer(Lerp(from, to, step / 10.0f));
      RunFrames();
    }
    Input::Feed::ReleasePointer();
    RunFrames();
  }

  float Height() const { return camera->Owner().Position().y; }

  Ref<MapCamera> camera;
};

TEST_F(MapKitTest, TheMapFollowsADragCoastsAndStaysInView) {
  Drag({360, 800}, {300, 400});
  // Pulling 400 pixels down raises the camera by 5 units, thus 80 pixels to a unit. The 60 pixels
  // sideways change nothing in the height.
  EXPECT_NEAR(Height(), 5, 0.01);
  EXPECT_TRUE(camera->IsMoving());
  RunSeconds(3);
  EXPECT_GT(Height(), 7);

  const float rest = Height();
  // Five pixels are too few to count as a drag, so the map must not move at all.
  Drag({360, 800}, {360, 795});
  EXPECT_FALSE(camera->IsMoving());
  EXPECT_EQ(Height(), rest);

  camera->SetPosition({9, 99});
  // A position set by code is clamped to the map as well.
  EXPECT_EQ(camera->Owner().Position(), Vec2(0, 32));
}

TEST_F(MapKitTest, TheCameraIgnoresDragsFromTheUiAndWhileItsMapIsHidden) {
  // This gesture starts on the interface at the top of the screen, so it does not belong to the
  // map even though it leaves the interface at once.
  Drag({360, 1250}, {360, 400});
  camera->onlyWhile = Named("Road");
  Named("Road")->SetActive(false);
  Drag({360, 800}, {360, 400});
  EXPECT_EQ(Height(), 0);
}

TEST_F(MapKitTest, ADragThatStartsOnAStopMovesTheMapAndDoesNotClick) {
  int clicks = 0;
  Named("Stop1")->Get<Button>()->onClick.Subscribe(kForever, [&] { ++clicks; });
  Drag({520, 800}, {520, 500});
  EXPECT_GT(Height(), 3);
  EXPECT_EQ(clicks, 0);

  // The drag has moved the map, so the place of the stop on the screen must be read afresh.
  const Vec2 stop = Named("Stop1")->Get<RectTransform>()->ScreenBounds().Center();
  Drag(stop, stop + Vec2(3, 0));
  EXPECT_EQ(clicks, 1);
}

TEST_F(MapKitTest, TheMoverWalksThroughTheWaypointsEitherWayAndOneWalkAtATime) {
  const Ref<WaypointsMover> mover = The<WaypointsMover>();
  const auto distanceTo = [&](const char* stop) {
    return glm::distance(mover->Owner().Position(), Named(stop)->Position());
  };
  int arrivals = 0;
  mover->Move(Named("Stop3"), Named("Stop1"), mover, [&] { ++arrivals; });
  // The first walk is still going, so this request is dropped along with its callback.
  mover->Move(Named("Stop0"), Named("Stop4"), mover, [] { FAIL(); });
  float closest = 99;
  for (int frame = 0; frame < 100; ++frame) {
    RunFrames();
    closest = std::min(closest, distanceTo("Stop2"));
  }
  // The way from Stop3 to Stop1 leads past Stop2. Distances are sampled once a frame, hence the
  // loose bound.
  EXPECT_LT(closest, 0.2f);
  EXPECT_LT(distanceTo("Stop1"), 0.001f);
  EXPECT_EQ(arrivals, 1);

  // A walk to the stop it starts from still reports an arrival.
  mover->Move(Named("Stop1"), Named("Stop1"), mover, [&] { ++arrivals; });
  RunFrames(2);
  EXPECT_EQ(arrivals, 2);

  // A button on the map walks on from the stop reached last.
  mover->WalkTo(Named("Stop3"));
  RunFrames(100);
  EXPECT_LT(distanceTo("Stop3"), 0.001f);
  // WalkTo was given no callback, so the count stays.
  EXPECT_EQ(arrivals, 2);
}

}  // namespace
