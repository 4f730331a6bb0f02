#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

// All benchmarks share one process, which sees the game's content. Each leaves the scene empty behind it.

/// How often this thread has called `operator new` so far.
int64_t AllocationCount();

void RunFrames(int count);

/// Times one engine frame an iteration, and reports the allocations that a frame makes as "allocations".
void MeasureFrames(benchmark::State& state);

/// Destroys every object and ends every timer.
void ClearScene();
