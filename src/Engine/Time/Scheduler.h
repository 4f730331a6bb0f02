#pragma once

#include <memory>
#include <string_view>

#include "Engine/Time/Job.h"

/// Runs every timer and routine, in the order that they were made.
namespace Engine::Scheduler {

Job& Add(std::unique_ptr<Job> job);
void CancelTagged(std::string_view tag);

// The frame loop calls these.
void RunDue();
void RunEndOfFrame();
/// Frees the jobs that are over. None may be on the stack, which is why cancelling does not free.
void Sweep();
void Clear();

}  // namespace Engine::Scheduler
