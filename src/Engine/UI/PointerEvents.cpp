/*
 * Registers the components and describes the signals that content can bind to the pointer.
 */
#include "Engine/UI/PointerEvents.h"

#include "Engine/Scene/Describe.h"

namespace Engine {

REGISTER_COMPONENT(PointerEvents);
REGISTER_COMPONENT(InputBlocker);

void PointerEvents::Describe(Schema<PointerEvents>& schema) {
  schema.Field("onClick", &PointerEvents::onClick);
  schema.Field("onDown", &PointerEvents::onDown);
  schema.Field("onUp", &PointerEvents::onUp);
  schema.Field("onBeginDrag", &PointerEvents::onBeginDrag);
  schema.Field("onDrag", &PointerEvents::onDrag);
  schema.Field("onEndDrag", &PointerEvents::onEndDrag);
}

// Worked out at each call, so a listener that is added later counts from the next search for a
// drag target. One listener on one of these signals is enough.
Axes PointerEvents::DragAxes() const {
  const auto isHeard = [](const auto& signal) { return signal.HasSubscribers() || !signal.Calls().empty(); };
  return isHeard(onBeginDrag) || isHeard(onDrag) || isHeard(onEndDrag) ? Axes::Both : Axes::None;
}

}  // namespace Engine
