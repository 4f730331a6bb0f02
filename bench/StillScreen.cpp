#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/TextLayout.h"
#include "Support/Bench.h"

namespace {

/// Runs and composes frames of a screen of 2,000 objects on which nothing changes. None may run an arranger, break a
/// text into lines again or rasterise anything.
void StillScreen(benchmark::State& state) {
  const auto frame = [] {
    RunFrames(1);
    Engine::Renderer::Compose();
  };
  const int64_t typesetAtFirst = Engine::TextLayout::TypesetCount();
  Engine::Instantiate(Engine::Template::Load("screen/Still"));
  frame();
  // Otherwise the counts below would be nothing to go by.
  if (Engine::TextLayout::TypesetCount() - typesetAtFirst < 500) state.SkipWithError("the screen set no text at first");

  const int64_t layoutsBefore = Engine::Layout::RunCount();
  const int64_t typesetBefore = Engine::TextLayout::TypesetCount();
  const Engine::Renderer::Statistics drawnBefore = Engine::Renderer::GetStatistics();
  for ([[maybe_unused]] auto iteration : state) frame();

  const Engine::Renderer::Statistics drawn = Engine::Renderer::GetStatistics();
  const int64_t layouts = Engine::Layout::RunCount() - layoutsBefore;
  const int64_t typeset = Engine::TextLayout::TypesetCount() - typesetBefore;
  const int rasterized =
      drawn.rasterizedGlyphs - drawnBefore.rasterizedGlyphs + drawn.rasterizedSprites - drawnBefore.rasterizedSprites;
  state.counters["layouts"] = static_cast<double>(layouts);
  state.counters["typeset"] = static_cast<double>(typeset);
  state.counters["rasterized"] = rasterized;
  state.counters["batches"] = drawn.batches;
  state.counters["triangles"] = drawn.triangles;
  if (layouts > 0 || typeset > 0 || rasterized > 0)
    state.SkipWithError("a still screen was laid out or rasterised again");
  ClearScene();
}

BENCHMARK(StillScreen)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
