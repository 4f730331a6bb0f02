#include "Support/Bench.h"

#include <cstdlib>
#include <new>

#include "Engine/Application.h"
#include "Engine/Scene/Lifecycle.h"
#include "Engine/Time/Scheduler.h"

namespace {

thread_local int64_t allocationCount = 0;

}  // namespace

// Never inlined, or the compiler would take the `malloc` and `free` inside for a mismatch with `new` and `delete`.
[[gnu::noinline]] void* operator new(size_t size) {
  ++allocationCount;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

// Over-aligned types have forms of their own, which the library would otherwise serve without the count.
[[gnu::noinline]] void* operator new(size_t size, std::align_val_t alignment) {
  ++allocationCount;
  const auto align = static_cast<size_t>(alignment);
  if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align)) return memory;
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t, std::align_val_t) noexcept { std::free(memory); }

int64_t AllocationCount() { return allocationCount; }

void RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) Engine::Application::RunFrame();
}

void MeasureFrames(benchmark::State& state) {
  // A count that missed allocations would report a clean frame whatever it did.
  static const bool countWorks = [] {
    const int64_t before = AllocationCount();
    ::operator delete(::operator new(1));
    return AllocationCount() == before + 1;
  }();
  if (!countWorks) state.SkipWithError("operator new is not counted");

  int64_t allocations = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const int64_t before = AllocationCount();
    Engine::Application::RunFrame();
    allocations += AllocationCount() - before;
  }
  state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}

void ClearScene() {
  Engine::Lifecycle::DestroyEverything();
  Engine::Scheduler::Clear();
}
