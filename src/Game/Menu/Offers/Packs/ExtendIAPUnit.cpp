/*
 * Waits for the timer's TimedOut notice on the same object, then clears the pack's own buttons and
 * marks and shows the button and objects held here. OnWake needs both an IAPUnit and an
 * IAPTimeManager beside it, and switches the component off without them.
 */
#include "Game/Menu/Offers/Packs/ExtendIAPUnit.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Button.h"
#include "Game/Menu/Offers/Packs/IAPUnit.h"
#include "Game/Menu/Offers/Timers/IAPTimeManager.h"

REGISTER_COMPONENT(ExtendIAPUnit);

void ExtendIAPUnit::Describe(Engine::Schema<ExtendIAPUnit>& schema) {
  using Self = ExtendIAPUnit;
  schema.Field("extendButton", &Self::extendButton).Required();
  schema.Field("extendObj1", &Self::extendObj1).Required();
  schema.Field("extendObj2", &Self::extendObj2);
  schema.Operation("ShowExtendIAP", &Self::ShowExtendIAP);
}

void ExtendIAPUnit::OnWake() {
  unit = Owner().Get<IAPUnit>();
  timer = Owner().Get<IAPTimeManager>();
  if (!unit || !timer) {
    canShow_ = false;
    Engine::Log::Warning("Main IAP Unit | Timer is missing or null, please add to this object: " + Owner().Name());
    SetEnabled(false);
    return;
  }
  extendObj1->SetActive(false);
  if (subCount == 0) {
    timer->TimedOut.Subscribe(this, &ExtendIAPUnit::ShowExtendIAP);
    subCount = 1;
  }
}

void ExtendIAPUnit::OnDestroy() {
  if (timer) timer->TimedOut.Unsubscribe(this);
  subCount = 0;
}

void ExtendIAPUnit::ShowExtendIAP() {
  // A pack that sells with a countdown keeps its own look when the time is up.
  if (!canShow_ || !unit || unit->useTimeManager) return;
  // Comes first, so that an object wired into both components ends up shown.
  unit->DismissAll();
  extendButton->Owner().SetActive(true);
  extendObj1->SetActive(true);
  if (extendObj2) extendObj2->SetActive(true);
}
