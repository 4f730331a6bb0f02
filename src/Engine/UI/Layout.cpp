#include "Engine/UI/Layout.h"

#include "Engine/UI/RectTransform.h"

namespace Engine {
namespace {

// A size travels one level up or down the tree in a round. Arrangers that never agree go on in the next frame.
constexpr int kMostRounds = 32;

std::vector<Ref<RectTransform>> pending;
int64_t runCount = 0;

void Arrange(const Object& object) {
  for (const Ref<Arranger>& arranger : object.GetAll<Arranger>()) {
    const Component& component = *arranger.As<Component>();
    if (!component.IsEnabled()) continue;
    ++runCount;
    try {
      arranger->Arrange();
    } catch (...) {
      Log::CurrentException(component.Whereabouts());
    }
  }
}

void ArrangeFromBelow(const Object& object) {
  for (const Ref<Object>& child : object.Children()) ArrangeFromBelow(*child);
  Arrange(object);
}

}  // namespace

void Layout::RebuildNow(const Object& object) {
  ArrangeFromBelow(object);
  RunPending();
}

void Layout::RunPending() {
  for (int round = 0; round < kMostRounds && !pending.empty(); ++round) {
    for (const Ref<RectTransform>& rect : std::exchange(pending, {})) {
      if (!rect) continue;
      rect->layoutRequested_ = false;
      Arrange(rect->Owner());
    }
  }
}

int64_t Layout::RunCount() { return runCount; }

void Layout::Enqueue(RectTransform& rect) { pending.emplace_back(rect); }

}  // namespace Engine
