/*
 * Keeps an event's subscribers in a shared list that is copied on write. A raise holds a snapshot
 * of the list while its listeners run, and a change made meanwhile goes to a fresh copy, so the
 * loop's iterators stay valid. Entries of dead owners can linger until a sweep, which is why
 * readers check that the owner is alive.
 */
#include "Engine/Core/Event.h"

#include <algorithm>

#include "Engine/Core/Log.h"

namespace Engine {

struct EventBase::Subscriber {
  Subscription id;
  Lifetime owner;
  ErasedListener listener;
};

Subscription EventBase::Add(Lifetime owner, ErasedListener listener) {
  static uint64_t lastId = 0;
  Subscribers& subscribers = Editable();
  // Sweeping only before the list would grow keeps a thousand subscribers cheap to add.
  if (subscribers.size() == subscribers.capacity()) {
    std::erase_if(subscribers, [](const Subscriber& subscriber) { return !subscriber.owner.IsAlive(); });
  }
  subscribers.push_back({Subscription{++lastId}, owner, std::move(listener)});
  return subscribers.back().id;
}

void EventBase::Unsubscribe(Lifetime owner) {
  if (subscribers_) std::erase_if(Editable(), [&](const Subscriber& subscriber) { return subscriber.owner == owner; });
}

void EventBase::Unsubscribe(Subscription subscription) {
  if (!subscribers_) return;
  std::erase_if(Editable(), [&](const Subscriber& subscriber) { return subscriber.id == subscription; });
}

void EventBase::ClearSubscribers() {
  if (subscribers_) Editable().clear();
}

bool EventBase::HasSubscribers() const {
  return subscribers_ &&
         std::ranges::any_of(*subscribers_, [](const Subscriber& subscriber) { return subscriber.owner.IsAlive(); });
}

std::shared_ptr<const EventBase::Subscribers> EventBase::Snapshot() const { return subscribers_; }

void EventBase::Dispatch(const std::shared_ptr<const Subscribers>& snapshot, const void* const* arguments) {
  if (!snapshot) return;
  for (const Subscriber& subscriber : *snapshot) {
    // The owner can have died since the snapshot was taken, even through an earlier listener of
    // this loop. A listener unsubscribed meanwhile is still called if its owner lives.
    if (!subscriber.owner.IsAlive()) continue;
    try {
      subscriber.listener(arguments);
    } catch (...) {
      Log::CurrentException(subscriber.owner.Whereabouts());
    }
  }
}

EventBase::Subscribers& EventBase::Editable() {
  if (!subscribers_) {
    subscribers_ = std::make_shared<Subscribers>();
  } else if (subscribers_.use_count() > 1) {
    // A raise still holds the current list, so it keeps that one and later edits go to the copy.
    subscribers_ = std::make_shared<Subscribers>(*subscribers_);
  }
  return *subscribers_;
}

}  // namespace Engine
