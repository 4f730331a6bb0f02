/*
 * Turns calls written in content into bound calls and runs them when a signal is raised.
 * `BoundCall::Parse` splits the text, finds the target through the `Linker`, then looks up the
 * operation and reads its argument. Mistakes in the text thus surface while content is read, and
 * `Invoke` has only to dispatch. `VisitReferences` lets a visitor replace the target and the
 * references inside the argument.
 */
#include "Engine/Scene/Signal.h"

#include <fmt/format.h>

#include "Engine/Core/Strings.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Linker.h"

namespace Engine {
namespace {

/// The pieces of `Object:Class.Operation(argument)`.
struct CallText {
  std::string object, className, operation;
  std::optional<std::string> argument;
};

// Cuts the argument off first, so that dots and colons inside it split nothing.
// "Menu:Door.Open(1.5)" gives object "Menu", class "Door", operation "Open" and argument "1.5".
// Parts that are not written stay empty.
CallText SplitCall(const Value& written) {
  CallText call;
  std::string head = written.AsText();
  if (const size_t open = head.find('('); open != head.npos) {
    if (!head.ends_with(')')) written.FailExpecting("a closing bracket after the argument");
    // Empty brackets count as no argument: "Open()" has its bracket at 4 and a size of 6, which is
    // not above 6.
    if (head.size() > open + 2) call.argument = head.substr(open + 1, head.size() - open - 2);
    head.resize(open);
  }
  if (const size_t colon = head.rfind(':'); colon != head.npos) {
    call.object = head.substr(0, colon);
    head.erase(0, colon + 1);
  }
  if (const size_t dot = head.rfind('.'); dot != head.npos) {
    call.className = head.substr(0, dot);
    head.erase(0, dot + 1);
  }
  call.operation = head;
  return call;
}

/// The operations that need no describing: those of every object, or of every component.
template <class T>
const Description& BuiltInOperations() {
  // Filled once, on the first call, and kept from then on. `InstanceFor` relies on this, as it
  // recognises a built-in operation by its address.
  static const Description& description = []() -> Description& {
    static Description filled;
    Schema<T> schema(filled);
    if constexpr (std::is_same_v<T, Object>) {
      schema.Operation("SetActive", &Object::SetActive);
      schema.Operation("BringToFront", &Object::BringToFront);
      schema.Operation("Destroy", &Object::Destroy);
    } else {
      schema.Operation("SetEnabled", &Component::SetEnabled);
    }
    return filled;
  }();
  return description;
}

// A built-in operation wins over one of the same name that the component's class describes. Null
// means that neither has it.
const OperationInfo* FindOperation(Tracked& target, std::string_view name) {
  const auto* component = dynamic_cast<Component*>(&target);
  if (component == nullptr) return BuiltInOperations<Object>().FindOperation(name);
  const OperationInfo* builtIn = BuiltInOperations<Component>().FindOperation(name);
  return builtIn ? builtIn : ComponentClass::Of(*component)->describe().FindOperation(name);
}

// An operation takes an untyped pointer, so the address must be that of the type it was described
// for. Built-in component operations need the `Component` part; the others get the start of the
// complete object, which may lie elsewhere under multiple inheritance.
void* InstanceFor(Tracked& target, const OperationInfo& operation) {
  if (&operation == BuiltInOperations<Component>().FindOperation(operation.name))
    return static_cast<Component*>(&target);
  return dynamic_cast<void*>(&target);
}

// Without a class the call goes to the object itself, as in "Panel:SetActive(true)"; with one, as
// in "Door.Open", it goes to a component.
Tracked& FindTarget(const CallText& call, const Value& written, Linker& linker) {
  if (call.className.empty()) return linker.FindObject(call.object.empty() ? "." : call.object, written);
  return linker.FindComponent(call.object.empty() ? Linker::kNearest : call.object, call.className, written);
}

}  // namespace

BoundCall BoundCall::Parse(const Value& written, const Reader& reader, const ValueType* passed) {
  const CallText text = SplitCall(written);
  BoundCall call;
  call.target_ = FindTarget(text, written, Linker::Of(reader, written));
  call.operation_ = FindOperation(*call.target_, text.operation);
  if (call.operation_ == nullptr) {
    written.Fail(fmt::format("{} has no operation '{}'", call.target_->Whereabouts(), text.operation));
  }
  const ValueType* parameter = call.operation_->parameter;
  if (text.argument) {
    if (parameter == nullptr) written.Fail(fmt::format("'{}' takes no argument", text.operation));
    call.argumentText_ = *text.argument;
    call.argument_ = parameter->create();
    parameter->read(call.argument_.get(), Value(*text.argument).At(written.GetOrigin()), reader);
  } else if (parameter != nullptr && parameter != passed) {
    // Only the very type that the signal passes will do, because `Invoke` hands its pointer on
    // without converting it.
    written.Fail(fmt::format("'{}' needs an argument", text.operation));
  }
  return call;
}

// Does nothing once the target is gone. An argument from content wins over the passed one. An
// exception is logged here, so the calls after this one still run.
void BoundCall::Invoke(const void* passed) const {
  Tracked* target = target_.Get();
  if (target == nullptr) return;
  try {
    operation_->Invoke(InstanceFor(*target, *operation_), argument_ ? argument_.get() : passed);
  } catch (...) {
    Log::CurrentException(target->Whereabouts());
  }
}

void BoundCall::VisitReferences(ReferenceVisitor& visitor) {
  target_ = visitor.Visit(target_.Get());
  if (!argument_) return;
  // The argument is shared with the call that this one was copied from.
  const ValueType& type = *operation_->parameter;
  // Visiting the shared value would change the references of the other call too, so this one first
  // gets a value of its own. `parameter` is not null here, as `Parse` stores an argument only for
  // an operation that takes one.
  const std::shared_ptr<void> shared = std::exchange(argument_, type.create());
  type.assign(argument_.get(), shared.get());
  type.visitReferences(argument_.get(), visitor);
}

BoundCalls::BoundCalls() = default;
BoundCalls::BoundCalls(const BoundCalls&) = default;
BoundCalls& BoundCalls::operator=(const BoundCalls&) = default;
BoundCalls::~BoundCalls() = default;

// Appends to the calls already held. Nested lists are flattened in order, and nulls add nothing.
void BoundCalls::ReadCalls(const Value& from, const Reader& reader, const ValueType* passed) {
  if (from.IsList()) {
    for (const Value& item : from.Items()) ReadCalls(item, reader, passed);
  } else if (!from.IsNull()) {
    calls_.push_back(BoundCall::Parse(from, reader, passed));
  }
}

// The text leaves out the target. A call without an argument ends in empty brackets, as in
// "Destroy()".
Value BoundCalls::WriteCalls() const {
  Value::List items;
  for (const BoundCall& call : calls_)
    items.emplace_back(fmt::format("{}({})", call.OperationName(), call.ArgumentText()));
  return items;
}

void BoundCalls::VisitReferences(ReferenceVisitor& visitor) {
  for (BoundCall& call : calls_) call.VisitReferences(visitor);
}

void BoundCalls::InvokeCalls(const void* passed) const {
  for (const BoundCall& call : calls_) call.Invoke(passed);
}

}  // namespace Engine
