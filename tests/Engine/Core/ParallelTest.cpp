#include <array>
#include <atomic>
#include <chrono>

#include <gtest/gtest.h>

#include "Engine/Core/Parallel.h"

namespace {

using namespace Engine;

// The items form a tree, each handing on its two below. The first is slow, so that the other threads find nothing to do
// for a while and must wait for what it adds rather than finish.
TEST(ParallelTest, WorkThroughDoesEachItemOnceWhateverItemsAddAsTheyGo) {
  constexpr int kItems = 2000;
  std::array<std::atomic<int>, kItems> done{};
  WorkThrough(std::vector<int>{0}, [&](int item, const auto& add) {
    if (item == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ++done[item];
    for (const int below : {2 * item + 1, 2 * item + 2}) {
      if (below < kItems) add(below);
    }
  });
  for (int item = 0; item < kItems; ++item) EXPECT_EQ(done[item], 1) << item;

  int calls = 0;
  WorkThrough(std::vector<int>{}, [&](int, const auto&) { ++calls; });
  EXPECT_EQ(calls, 0);
}

}  // namespace
