#pragma once

#include "Engine/Core/Math.h"

// The player's gestures. Each runs the frames that it takes.
namespace Playtest::Hand {

void Tap(Engine::Vec2 point);
void Drag(Engine::Vec2 from, Engine::Vec2 to, double seconds);
void PressBack();

/// A gesture is under way, and the pilot must leave the pointer alone.
bool IsBusy();

}  // namespace Playtest::Hand
