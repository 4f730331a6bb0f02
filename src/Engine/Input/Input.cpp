/*
 * Keeps two copies of the input: the `Feed` functions write to `fed`, and `Latch` moves that into
 * `current`, from which the readers answer until the next `Latch`. Presses and releases also wait
 * in a queue, from which each `Latch` takes at most one.
 */
#include "Engine/Input/Input.h"

#include <deque>
#include <utility>

#include "Engine/Core/Modal.h"
#include "Engine/Render/Screen.h"

namespace Engine::Input {
namespace {

struct Pointer {
  Vec2 position = Screen::kBounds.Center();
  bool held = false;
};

struct State {
  Pointer pointer;
  float wheel = 0;
  bool back = false;
  std::string typed;
};

State fed, current;
bool wasHeld = false;
// The presses and releases that no frame has shown yet, each where it happened.
std::deque<Pointer> buttonChanges;

// Only a change of state is queued, so a repeated press adds nothing.
void FeedButton(bool held) {
  if (std::exchange(fed.pointer.held, held) != held) buttonChanges.push_back(fed.pointer);
}

}  // namespace

Vec2 PointerPosition() { return current.pointer.position; }
bool IsPointerHeld() { return current.pointer.held; }
bool PointerWentDown() { return current.pointer.held && !wasHeld; }
bool PointerWentUp() { return !current.pointer.held && wasHeld; }
float Wheel() { return current.wheel; }
bool BackWentDown() { return current.back && !Modal::IsOpen(); }
const std::string& TypedText() { return current.typed; }

void Feed::MovePointer(Vec2 position) { fed.pointer.position = position; }
void Feed::PressPointer() { FeedButton(true); }
void Feed::ReleasePointer() { FeedButton(false); }
void Feed::TurnWheel(float notches) { fed.wheel += notches; }
void Feed::PressBack() { fed.back = true; }
void Feed::Type(std::string_view text) { fed.typed += text; }

void Latch() {
  wasHeld = current.pointer.held;
  // Wheel, back and text start afresh, while the pointer carries over. After a press and a release
  // between two frames `fed` is no longer held, but the queue still shows held now and released in
  // the next frame.
  current = std::exchange(fed, {.pointer = fed.pointer});
  if (buttonChanges.empty()) return;
  current.pointer = buttonChanges.front();
  buttonChanges.pop_front();
}

}  // namespace Engine::Input
