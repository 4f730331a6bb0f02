/*
 * Answers what a player could see and press: whether an object shows, what it says, which calls
 * its control makes, where to point at it and what lies in the way. The answers come from the live
 * scene and canvas, and the test for a cover uses the same point that `PointOn` gives for a press.
 */
#include "Sight.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Pointer.h"
#include "Engine/UI/Text.h"

namespace Playtest {
namespace {

using Engine::Object;
using Engine::Ref;

/// The field as a signal of a kind that controls have, or null.
const Engine::BoundCalls* AsSignal(const Engine::FieldInfo& field, void* instance) {
  using Plain = Engine::Signal<>;
  using Switched = Engine::Signal<bool>;
  // The type is compared first, because `In` gives an untyped pointer and the cast checks nothing.
  if (field.type == &Engine::kValueType<Plain>) return static_cast<Plain*>(field.In(instance));
  if (field.type == &Engine::kValueType<Switched>) return static_cast<Switched*>(field.In(instance));
  return nullptr;
}

}  // namespace

bool IsVisible(const Object& object) {
  if (!object.IsActiveInHierarchy()) return false;
  // A label that is switched off shows nothing, even on an active object.
  if (const Ref<Engine::Text> label = object.Get<Engine::Text>(); label && !label->IsEnabled()) return false;
  // Outside a canvas, being active is enough. Inside one, some part must be left within the
  // visible bounds.
  return !object.GetInParents<Engine::Canvas>() || Engine::Canvas::VisibleBounds(object).has_value();
}

std::optional<std::string> LabelOf(const Object& object) {
  const Ref<Engine::Text> label = object.Get<Engine::Text>();
  return label ? std::optional(label->PlainText()) : std::nullopt;
}

bool IsControl(const Object& object) { return static_cast<bool>(object.Get<Engine::PressHandler>()); }

std::vector<Engine::BoundCall> CallsOfControl(const Object& object) {
  std::vector<Engine::BoundCall> calls;
  for (const Ref<Engine::PressHandler>& handler : object.GetAll<Engine::PressHandler>()) {
    const Ref<Engine::Component> control = handler.As<Engine::Component>();
    const Engine::ComponentClass* type = Engine::ComponentClass::Of(*control);
    if (type == nullptr) continue;
    // Signals are found through the described fields, so a new kind of control needs no change
    // here as long as its signals have a type that `AsSignal` knows.
    for (const Engine::FieldInfo& field : type->describe().Fields()) {
      const Engine::BoundCalls* signal = AsSignal(field, type->cast(control.Get()));
      if (signal) calls.insert(calls.end(), signal->Calls().begin(), signal->Calls().end());
    }
  }
  return calls;
}

Engine::Vec2 PointOn(const Object& object) {
  const std::optional<Engine::Bounds> seen = Engine::Canvas::VisibleBounds(object);
  return seen ? seen->Center() : Engine::Canvas::ToScreen(object).origin;
}

Ref<Object> CoverOf(const Object& object) {
  const Engine::Vec2 point = PointOn(object);
  const Ref<Object> hit = Engine::Canvas::Raycast(point);
  // A hit on a part of the object, or on something that contains it, is no cover.
  if (!hit || hit->IsWithin(object) || object.IsWithin(*hit)) return {};
  // A caption lies on its button's face, which is a sibling.
  const Ref<Engine::Component> control = object.GetInParents<Engine::PressHandler>().As<Engine::Component>();
  // If a press at the point still reaches the object's own control, nothing is in the way. Without
  // such a control, the hit stands as the cover.
  return control && Engine::Pointer::PressTargetAt(point) == &control->Owner() ? nullptr : hit;
}

}  // namespace Playtest
