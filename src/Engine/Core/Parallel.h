#pragma once

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Engine {

/// How many threads a job that loading waits on is shared out among, the calling one included.
inline int WorkerCount() {
  constexpr int kMostWorkers = 8;
  // Asked once, as the system reads a file to tell.
  static const int count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostWorkers);
  return count;
}

/// Works through `work` on `WorkerCount()` threads, the calling one among them, and returns once every item is done.
/// `each(item, add)` is called once for each item, on any of the threads, and may hand `add` more items, which are
/// worked through as well: a job whose size is found as it goes, such as files that name other files, needs no rounds
/// that wait for their slowest item. `each` must not throw.
template <class Item, class Each>
void WorkThrough(std::vector<Item> work, const Each& each) {
  std::mutex lock;
  std::condition_variable changed;
  size_t next = 0;
  int busy = 0;
  const auto add = [&](Item item) {
    {
      const std::scoped_lock locked(lock);
      work.push_back(std::move(item));
    }
    changed.notify_one();
  };
  const auto worker = [&] {
    std::unique_lock held(lock);
    for (;;) {
      // With nothing left and nobody busy, nothing more can come.
      changed.wait(held, [&] { return next < work.size() || busy == 0; });
      if (next == work.size()) break;
      Item item = std::move(work[next++]);
      ++busy;
      held.unlock();
      each(item, add);
      held.lock();
      if (--busy == 0 && next == work.size()) changed.notify_all();
    }
  };
  if (work.empty()) return;
  // Declared after what they share, so that they are joined before it goes.
  std::vector<std::jthread> helpers;
  for (int i = 1; i < WorkerCount(); ++i) helpers.emplace_back(worker);
  worker();
}

}  // namespace Engine
