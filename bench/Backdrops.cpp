/*
 * Times sixty frames each of two backdrop templates, stepping the scene and capturing a picture in
 * every iteration.
 */
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Template.h"
#include "Support/Bench.h"

namespace {

/// Draws a backdrop without a graphics card.
void Backdrop(benchmark::State& state, const char* name) {
  Engine::Instantiate(Engine::Template::Load(name));
  // One capture ahead of the loop keeps first-draw costs out of the timing.
  Engine::Renderer::Capture();
  for ([[maybe_unused]] auto iteration : state) {
    RunFrames(1);
    Engine::Renderer::Capture();
  }
  state.counters["batches"] = Engine::Renderer::GetStatistics().batches;
  ClearScene();
}

// Process CPU time includes work done on other threads, which the main thread's own would miss.
BENCHMARK_CAPTURE(Backdrop, Sea, "backdrops/Sea")
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(Backdrop, Jungle, "backdrops/Jungle")
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace
