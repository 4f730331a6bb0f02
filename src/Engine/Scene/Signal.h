#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Description.h"
#include "Engine/Core/Event.h"

namespace Engine {

/// A call that content has bound: `[Object:]Class.Operation[(argument)]`, or `Object:SetActive(true)`.
class BoundCall {
 public:
  /// `passed` is the type of the signal's own argument, which goes to an operation that content gives none.
  /// Throws `DataError`.
  static BoundCall Parse(const Value& written, const Reader& reader, const ValueType* passed);

  /// The component or object that is called.
  Ref<Tracked> Target() const { return target_; }
  std::string_view OperationName() const { return operation_->name; }
  /// The argument as it was written.
  const std::string& ArgumentText() const { return argumentText_; }

  void Invoke(const void* passed) const;
  void VisitReferences(ReferenceVisitor& visitor);

 private:
  Ref<Tracked> target_;
  const OperationInfo* operation_ = nullptr;
  std::shared_ptr<void> argument_;
  std::string argumentText_;
};

/// The calls that content has bound to a signal.
class BoundCalls {
 public:
  BoundCalls();
  BoundCalls(const BoundCalls&);
  BoundCalls& operator=(const BoundCalls&);
  ~BoundCalls();

  const std::vector<BoundCall>& Calls() const { return calls_; }

  void ReadCalls(const Value& from, const Reader& reader, const ValueType* passed);
  Value WriteCalls() const;
  void VisitReferences(ReferenceVisitor& visitor);

 protected:
  void InvokeCalls(const void* passed) const;

 private:
  std::vector<BoundCall> calls_;
};

/// An event that content can bind calls to, with at most one argument. Those calls come first. Subscribers added at run
/// time are kept apart: `ClearSubscribers` leaves the bound calls, and a copy of the object takes only those along.
template <class... Arg>
class Signal : public Event<Arg...>, public BoundCalls {
 public:
  static_assert(sizeof...(Arg) <= 1);

  void Raise(const Arg&... arg) const {
    const void* const arguments[] = {std::addressof(arg)..., nullptr};
    // Taken first, so that who a bound call subscribes or unsubscribes does not change this raise.
    const auto subscribers = this->Snapshot();
    InvokeCalls(arguments[0]);
    EventBase::Dispatch(subscribers, arguments);
  }
};

}  // namespace Engine
