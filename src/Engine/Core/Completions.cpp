/*
 * Carries closures from any thread to the one that calls Deliver, through a single list behind a
 * mutex.
 */
#include "Engine/Core/Completions.h"

#include <mutex>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"

namespace Engine::Completions {
namespace {

struct Posted {
  Lifetime owner;
  std::function<void()> completion;
};

struct Mailbox {
  std::mutex mutex;
  std::vector<Posted> posted;
};

// Never destroyed, so that a thread which is still winding down at exit can post.
Mailbox& TheMailbox() {
  static Mailbox& mailbox = *new Mailbox;
  return mailbox;
}

std::vector<Posted> TakePosted() {
  const std::scoped_lock lock(TheMailbox().mutex);
  // Takes the whole list and releases the lock before anything runs. A completion can therefore
  // call Post without a deadlock, and what it posts waits for the next Deliver.
  return std::exchange(TheMailbox().posted, {});
}

}  // namespace

void Post(Lifetime owner, std::function<void()> completion) {
  const std::scoped_lock lock(TheMailbox().mutex);
  TheMailbox().posted.push_back({owner, std::move(completion)});
}

void Deliver() {
  for (const auto& [owner, completion] : TakePosted()) {
    // Checked just before each call, because an earlier completion may have ended this owner.
    if (!owner.IsAlive() || !completion) continue;
    try {
      completion();
    } catch (...) {
      Log::CurrentException(owner.Whereabouts());
    }
  }
}

}  // namespace Engine::Completions
