#pragma once

#include <cstdint>

/// The frame clock. The simulation steps at a fixed rate, whatever the display does.
namespace Engine::Time {

inline constexpr int kFramesPerSecond = 60;
inline constexpr double kStep = 1.0 / kFramesPerSecond;

namespace Detail {

struct State {
  int64_t frame = 0;
  float scale = 1;
  float delta = 0, realDelta = 0;
  double now = 0, realNow = 0;
  double gap = 0;
};

inline State state;

}  // namespace Detail

inline int64_t Frame() { return Detail::state.frame; }

/// Scaled time, in seconds. It follows the time scale, and so stands still while the game is held.
inline float Delta() { return Detail::state.delta; }
inline double Now() { return Detail::state.now; }

/// Real time, in seconds. It ignores the time scale, and takes in the whole gap after a suspend.
inline float RealDelta() { return Detail::state.realDelta; }
inline double RealNow() { return Detail::state.realNow; }

inline float Scale() { return Detail::state.scale; }
/// Takes effect from the next frame.
void SetScale(float scale);

/// Adds time for which no frames ran to the next frame's real time.
void AddGap(double seconds);

/// Moves on to the next frame. The frame loop calls it.
void Advance();

}  // namespace Engine::Time
