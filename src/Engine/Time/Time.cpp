/*
 * Keeps the shared clock: scaled time stands still while a modal is open or the scale is zero,
 * whereas real time moves on at every advance.
 */
#include "Engine/Time/Time.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Modal.h"

namespace Engine::Time {

using Detail::state;

void SetScale(float scale) { state.scale = std::max(scale, 0.0f); }

void AddGap(double seconds) { state.gap += std::max(seconds, 0.0); }

void Advance() {
  const double scaled = Modal::IsOpen() ? 0 : kStep * state.scale;
  // The exchange empties the gap, so it counts in one frame only.
  const double real = kStep + std::exchange(state.gap, 0);
  ++state.frame;
  state.delta = static_cast<float>(scaled);
  state.realDelta = static_cast<float>(real);
  state.now += scaled;
  state.realNow += real;
}

}  // namespace Engine::Time
