#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Math.h"

/// The pointer and the keys. What the game reads stays the same for a whole frame.
namespace Engine::Input {

/// In the picture's units, from its bottom left corner. Beside the picture it lies outside `Screen::kBounds`.
Vec2 PointerPosition();
bool IsPointerHeld();
bool PointerWentDown();
bool PointerWentUp();
/// Notches turned in this frame; away from the user is positive.
float Wheel();

bool BackWentDown();

inline constexpr char kBackspace = '\b';
inline constexpr char kEnter = '\n';
/// What was typed in this frame, as UTF-8, with `kBackspace` and `kEnter` in their places.
const std::string& TypedText();

/// What the window or the scripted player reports. The game sees it from the next frame on, and at most one press or
/// release a frame, so that even the quickest click is down in one frame and up in a later one.
namespace Feed {

void MovePointer(Vec2 position);
void PressPointer();
void ReleasePointer();
void TurnWheel(float notches);
void PressBack();
void Type(std::string_view text);

}  // namespace Feed

/// Takes in what was fed. The frame loop calls it.
void Latch();

}  // namespace Engine::Input
