#pragma once

#include <functional>

#include "Engine/Core/Ref.h"

/// How the world outside the frame loop hands its results back.
namespace Engine::Completions {

/// Runs `completion` on the main thread at the start of a later frame, whatever the time scale, unless `owner` is gone
/// by then. Any thread may post, with a lifetime that was taken on the main thread.
void Post(Lifetime owner, std::function<void()> completion);

/// Runs what was posted before this call. The frame loop calls it.
void Deliver();

}  // namespace Engine::Completions
