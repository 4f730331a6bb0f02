/*
 * Turns the polled pointer into calls on handlers. `Dispatch` keeps one `gesture` from press to
 * release: `Press` picks the press target, `Move` updates the event and may begin a drag, and
 * `Release` ends both. The wheel is read only while there is no gesture. `pressed` and `dragged`
 * may be empty at any step, which is why the code sends to them without asking: `Send` to no
 * object does nothing.
 */
#include "Engine/UI/Pointer.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"

namespace Engine::Pointer {
namespace {

/// What happens between a press and its release.
struct Gesture {
  PointerEvent event;
  Ref<Object> hit, pressed, dragged;
  bool isDrag = false;
};

std::optional<Gesture> gesture;

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Ref<Object>& object) {
  if (!object) return {};
  std::vector<Ref<Handler>> handlers = object->GetAll<Handler>();
  std::erase_if(handlers, [](const auto& handler) { return !handler.template As<Component>()->IsActiveAndEnabled(); });
  return handlers;
}

// Exceptions are caught for each handler by itself, so one that throws keeps neither the others
// from being called nor the gesture from going on.
template <class Handler, class... Parameters, class... Arguments>
void Send(const Ref<Object>& object, void (Handler::*hook)(Parameters...), const Arguments&... arguments) {
  for (const Ref<Handler>& handler : HandlersOn<Handler>(object)) {
    try {
      (handler.Get()->*hook)(arguments...);
    } catch (...) {
      Log::CurrentException(Lifetime(handler).Whereabouts());
    }
  }
}

/// The first object from `start` upwards with a handler that `accepts`.
template <class Handler, class Test>
Ref<Object> Nearest(Ref<Object> start, Test accepts) {
  for (Ref<Object> at = start; at; at = at->Parent()) {
    if (std::ranges::any_of(HandlersOn<Handler>(at), [&](const auto& handler) { return accepts(*handler); })) return at;
  }
  return {};
}

Ref<Object> PressTargetOf(Ref<Object> hit) {
  return Nearest<PressHandler>(hit, [](const PressHandler&) { return true; });
}

// Equal travel on both axes counts as vertical. Whether interaction is allowed is asked only of
// the target that was found, so a blocked one ends the drag there instead of passing it further
// up.
Ref<Object> DragTargetOf(Ref<Object> hit, Vec2 travel) {
  const int axis = std::abs(travel.x) > std::abs(travel.y) ? 0 : 1;
  Ref<Object> target =
      Nearest<DragHandler>(hit, [&](const auto& handler) { return Includes(handler.DragAxes(), axis); });
  if (!target) target = Nearest<DragHandler>(hit, [](const auto& handler) { return handler.DragAxes() != Axes::None; });
  return target && CanvasGroup::AllowsInteraction(*target) ? target : nullptr;
}

void Press(Vec2 position) {
  const Ref<Object> hit = Canvas::Raycast(position);
  gesture = {{.position = position, .pressPosition = position}, hit, PressTargetOf(hit)};
  for (Ref<Object> at = hit; at; at = at->Parent()) Send(at, &DragHandler::OnGrab);
  Send(gesture->pressed, &PressHandler::OnPointerDown, gesture->event);
}

void BeginDrag(Vec2 travel) {
  // Stays set even if no object takes the drag, so the search is not repeated in later frames. The
  // press then goes on, and a release on the same object is still a click.
  gesture->isDrag = true;
  gesture->dragged = DragTargetOf(gesture->hit, travel);
  if (!gesture->dragged) return;
  // An object that takes both keeps its press until the release, but gets no click. For another,
  // `pressed` is emptied here so that `Release` does not send it a second `OnPointerUp`.
  if (gesture->pressed != gesture->dragged) {
    Send(std::exchange(gesture->pressed, {}), &PressHandler::OnPointerUp, gesture->event);
  }
  Send(gesture->dragged, &DragHandler::OnBeginDrag, gesture->event);
}

void Move(Vec2 position) {
  PointerEvent& event = gesture->event;
  event.delta = position - std::exchange(event.position, position);
  const Vec2 travel = position - event.pressPosition;
  // Runs after the event is updated and before `OnDrag`, so a drag's first frame sends both
  // `OnBeginDrag` and `OnDrag`, with the same delta.
  if (!gesture->isDrag && glm::length(travel) > kDragThreshold) BeginDrag(travel);
  Send(gesture->dragged, &DragHandler::OnDrag, event);
}

void Release() {
  // The gesture is cleared before a handler runs, so a `CancelPress` from one finds nothing to
  // end. The click is also decided first, since `OnPointerUp` may change what lies under the
  // pointer.
  const Gesture ended = *std::exchange(gesture, std::nullopt);
  const bool isClick = ended.pressed && !ended.dragged && PressTargetAt(ended.event.position) == ended.pressed;
  Send(ended.pressed, &PressHandler::OnPointerUp, ended.event);
  if (isClick) Send(ended.pressed, &PressHandler::OnPointerClick, ended.event);
  Send(ended.dragged, &DragHandler::OnEndDrag, ended.event);
}

void TurnWheel(Vec2 position, float notches) {
  const Ref<Object> hit = Canvas::Raycast(position);
  if (!hit || !CanvasGroup::AllowsInteraction(*hit)) return;
  try {
    // The search does the work here: it offers the notches to one handler after another and stops
    // at the first that returns true.
    Nearest<DragHandler>(hit, [&](DragHandler& handler) { return handler.OnWheel(notches); });
  } catch (...) {
    Log::CurrentException(hit->Path());
  }
}

}  // namespace

bool IsOverUi() { return static_cast<bool>(Canvas::Raycast(Input::PointerPosition())); }

Ref<Object> PressTargetAt(Vec2 point) { return PressTargetOf(Canvas::Raycast(point)); }

void CancelPress() {
  if (gesture && gesture->pressed)
    Send(std::exchange(gesture->pressed, {}), &PressHandler::OnPointerUp, gesture->event);
}

void Dispatch() {
  const Vec2 position = Input::PointerPosition();
  if (gesture) {
    // Moves before it looks for the release, so the last stretch still counts and may even begin a
    // drag.
    Move(position);
    if (!Input::IsPointerHeld()) Release();
  } else if (Input::PointerWentDown()) {
    Press(position);
  } else if (Input::Wheel() != 0) {
    TurnWheel(position, Input::Wheel());
  }
}

}  // namespace Engine::Pointer
