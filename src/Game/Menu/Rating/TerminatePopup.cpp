/*
 * Answers a tap by hiding `popupOwner`, raising `extendEvent`, or doing both in that order, as the
 * two flags choose.
 */
#include "Game/Menu/Rating/TerminatePopup.h"

#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(TerminatePopup);

void TerminatePopup::Describe(Engine::Schema<TerminatePopup>& schema) {
  using Self = TerminatePopup;
  schema.Field("popupOwner", &Self::popupOwner);
  schema.Field("useExtendEventInstead", &Self::useExtendEventInstead);
  schema.Field("includeExtendEvent", &Self::includeExtendEvent);
  schema.Field("extendEvent", &Self::extendEvent);
  schema.Operation("ActionTerminate", &Self::ActionTerminate);
}

void TerminatePopup::OnPointerClick(const Engine::PointerEvent& /*event*/) { ActionTerminate(); }

void TerminatePopup::ActionTerminate() {
  // This flag outranks `includeExtendEvent`, and the popup is left as it is.
  if (useExtendEventInstead) {
    extendEvent.Raise();
    return;
  }
  // With the popup already hidden, another tap does not raise the event again.
  if (!popupOwner || !popupOwner->IsActive()) return;
  // Hidden directly: such a notice is not on the popup stack.
  popupOwner->SetActive(false);
  if (includeExtendEvent) extendEvent.Raise();
}
