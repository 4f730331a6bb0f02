/*
 * Checks that input fed between frames is held back and shown to the game one frame at a time, and
 * that window positions map onto the game's screen. The tests feed events first and then run
 * frames to see them come out.
 */
#include "Engine/Input/Input.h"
#include "Engine/Render/Screen.h"
#include "Support/EngineTest.h"

using namespace Engine;

using InputTest = EngineTest;

TEST_F(InputTest, AClickWithinOneFrameIsDownThenUpWhereItHappened) {
  Input::Feed::MovePointer({10, 20});
  Input::Feed::PressPointer();
  Input::Feed::MovePointer({30, 40});
  Input::Feed::ReleasePointer();
  Input::Feed::MovePointer({50, 60});
  EXPECT_FALSE(Input::IsPointerHeld());

  // A frame takes events up to one change of the button. The first stops after the press at (10,
  // 20), the second takes the move to (30, 40) and the release, and the third the last move.
  RunFrames();
  EXPECT_TRUE(Input::PointerWentDown() && Input::IsPointerHeld() && !Input::PointerWentUp());
  EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
  RunFrames();
  EXPECT_TRUE(Input::PointerWentUp() && !Input::IsPointerHeld() && !Input::PointerWentDown());
  EXPECT_EQ(Input::PointerPosition(), Vec2(30, 40));
  RunFrames();
  EXPECT_FALSE(Input::PointerWentUp());
  EXPECT_EQ(Input::PointerPosition(), Vec2(50, 60));
}

TEST_F(InputTest, KeysAndTheWheelLastOneFrame) {
  Input::Feed::PressBack();
  Input::Feed::Type("a");
  Input::Feed::Type("b");
  Input::Feed::TurnWheel(1);
  Input::Feed::TurnWheel(2);
  const auto seen = [] { return std::tuple(Input::BackWentDown(), Input::TypedText(), Input::Wheel()); };
  RunFrames();
  // Within a frame typed text is joined and wheel turns are added: 1 + 2 = 3.
  EXPECT_EQ(seen(), std::tuple(true, "ab", 3));
  RunFrames();
  EXPECT_EQ(seen(), std::tuple(false, "", 0));
}

TEST(ScreenTest, ThePointerMapsThroughTheLetterbox) {
  // The picture keeps 9:16. A height of 640 gives a width of 360 and bars of (1000 - 360) / 2 =
  // 320; a width of 1440 gives a height of 2560 and bars of 220.
  const PixelRect wide = Screen::Letterbox(1000, 640), tall = Screen::Letterbox(1440, 3000);
  EXPECT_EQ(wide, (PixelRect{320, 0, 360, 640}));
  EXPECT_EQ(tall, (PixelRect{0, 220, 1440, 2560}));
  EXPECT_EQ(Screen::FromWindow({320, 640}, wide), Vec2(0, 0));
  // Window y runs down and screen y runs up. 860 - 220 = 640 is a quarter of 2560 from the top, so
  // three quarters from the bottom: 960 of 1280.
  EXPECT_EQ(Screen::FromWindow({1080, 860}, tall), Vec2(540, 960));
}
