/*
 * Feeds taps, drags and the back key to the engine's input, running the stage after each change so
 * that the game meets them one by one.
 */
#include "Hand.h"

#include "Engine/Input/Input.h"
#include "Engine/Time/Time.h"
#include "Stage.h"

namespace Playtest::Hand {

namespace {

namespace Feed = Engine::Input::Feed;

bool busy = false;

}  // namespace

bool IsBusy() { return busy; }

void Tap(Engine::Vec2 point) { Drag(point, point, 0); }

void Drag(Engine::Vec2 from, Engine::Vec2 to, double seconds) {
  busy = true;
  // A pointer still held is let go first, so that the press below begins a gesture of its own.
  if (Engine::Input::IsPointerHeld()) {
    Feed::ReleasePointer();
    Stage::RunFrames();
  }
  Feed::MovePointer(from);
  Feed::PressPointer();
  Stage::RunFrames();
  // A tap, with equal ends and 0 seconds, takes 0 steps; ends that differ take at least 1, or the
  // release would come before the pointer reached `to`.
  const int steps =
      std::max(static_cast<int>(std::lround(seconds * Engine::Time::kFramesPerSecond)), from == to ? 0 : 1);
  for (int step = 1; step <= steps; ++step) {
    Feed::MovePointer(Engine::Lerp(from, to, static_cast<float>(step) / steps));
    Stage::RunFrames();
  }
  Feed::ReleasePointer();
  Stage::RunFrames();
  busy = false;
}

void PressBack() {
  Feed::PressBack();
  Stage::RunFrames();
}

}  // namespace Playtest::Hand
