#pragma once

#include "Pilot/Radar.h"

namespace Playtest {

/// How fast the pilot's hand moves the plane, in world units a second.
inline constexpr float kPilotSpeed = 9;
/// Where the pilot is willing to fly.
inline constexpr Engine::Bounds kAirspace{{-4.3f, -7}, {4.3f, 6.5f}};

/// Where to fly next. It tries short dashes all round against where everything will be, and takes the one that best
/// trades danger for nearness to the goal.
Engine::Vec2 SafestStep(Engine::Vec2 from, Engine::Vec2 goal, const Radar& radar);

}  // namespace Playtest
