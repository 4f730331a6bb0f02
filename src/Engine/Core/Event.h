#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Engine {

/// Names one subscription, for an owner that has several on the same event and wants to end only one.
enum class Subscription : uint64_t { None };

/// The part of `Event` that does not depend on its arguments.
class EventBase {
 public:
  EventBase() = default;
  /// Subscribers belong to the event that they subscribed to: a copy starts without any.
  EventBase(const EventBase&) {}
  EventBase& operator=(const EventBase&) { return *this; }
  EventBase(EventBase&&) = default;
  EventBase& operator=(EventBase&&) = default;

  /// Ends every subscription of `owner`.
  void Unsubscribe(Lifetime owner);
  void Unsubscribe(Subscription subscription);
  void ClearSubscribers();
  bool HasSubscribers() const;

 protected:
  struct Subscriber;
  using Subscribers = std::vector<Subscriber>;
  using ErasedListener = std::function<void(const void* const* arguments)>;

  Subscription Add(Lifetime owner, ErasedListener listener);
  std::shared_ptr<const Subscribers> Snapshot() const;
  static void Dispatch(const std::shared_ptr<const Subscribers>& snapshot, const void* const* arguments);

 private:
  Subscribers& Editable();

  /// Shared with the raises that are under way, and copied when it changes during one.
  std::shared_ptr<Subscribers> subscribers_;
};

/// Calls its subscribers in order of subscription, over a snapshot: they may subscribe, unsubscribe and raise again.
/// A subscription ends with its owner. An exception ends only the listener that threw it, and is logged.
template <class... Args>
class Event : public EventBase {
 public:
  /// `listener` takes the event's arguments, or none.
  template <class Listener>
  requires(!std::is_member_function_pointer_v<Listener>) Subscription Subscribe(Lifetime owner, Listener listener) {
    return Add(owner, [listener = std::move(listener)](const void* const* arguments) mutable {
      Call(listener, arguments, std::index_sequence_for<Args...>());
    });
  }

  /// Subscribes a member function of the owner.
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method> Subscription Subscribe(Owner* owner, Method method) {
    return Subscribe(owner, std::bind_front(method, owner));
  }

  void Raise(const Args&... args) const {
    const void* const arguments[] = {std::addressof(args)..., nullptr};
    Dispatch(Snapshot(), arguments);
  }

 private:
  template <class Listener, size_t... Index>
  static void Call(Listener& listener, [[maybe_unused]] const void* const* arguments, std::index_sequence<Index...>) {
    if constexpr (std::is_invocable_v<Listener&, const Args&...>) {
      listener(*static_cast<std::remove_reference_t<const Args&>*>(const_cast<void*>(arguments[Index]))...);
    } else {
      listener();
    }
  }
};

}  // namespace Engine
