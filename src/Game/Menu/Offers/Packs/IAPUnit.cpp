/*
 * Switches a pack between its normal, sale-off and big-sale looks. The starting methods subscribe
 * to the sale timer and then start it, and the timer answers through its notices, whose handlers
 * swap the buttons. That order matters, because the timer raises its notice inside the starting
 * call itself. A pack with useTimeManager off gets no countdown from ActiveSale or ActiveOthers:
 * it takes the sale look directly or has its timer stopped.
 */
#include "Game/Menu/Offers/Packs/IAPUnit.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Button.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Offers/Timers/IAPTimeManager.h"

namespace {

/// The first two papers of the book sell with a countdown; a pack without one on a later paper is always on sale.
constexpr int kFirstPermanentPaper = 2;
constexpr int kFramesToWait = 3;

// Fields that Describe does not mark as Required may be empty, so their visibility goes through
// these two helpers; the required ones are used without a check.
void ShowIfSet(const Engine::Ref<Engine::Object>& object, bool visible) {
  if (object) object->SetActive(visible);
}

void ShowIfSet(const Engine::Ref<Engine::Button>& button, bool visible) {
  if (button) button->Owner().SetActive(visible);
}

}  // namespace

REGISTER_COMPONENT(IAPUnit);

void IAPUnit::Describe(Engine::Schema<IAPUnit>& schema) {
  using Self = IAPUnit;
  schema.Field("useTimeManager", &Self::useTimeManager);
  schema.Field("type", &Self::type);
  schema.Field("typeAirCraft", &Self::typeAirCraft);
  schema.Field("haveExtraEvent", &Self::haveExtraEvent);
  schema.Field("timeManager", &Self::timeManager);
  schema.Field("normalButton", &Self::normalButton).Required();
  schema.Field("saleOffButton", &Self::saleOffButton).Required();
  schema.Field("bigSaleButton", &Self::bigSaleButton);
  schema.Field("saleOffObj", &Self::saleOffObj).Required();
  schema.Field("bigSaleOffObj", &Self::bigSaleOffObj);
  schema.Field("extendObj1", &Self::extendObj1);
  schema.Field("extendObj2", &Self::extendObj2);
  schema.Field("TimedOutSaleOff", &Self::TimedOutSaleOff);
  schema.Operation("ActiveOthers", &Self::ActiveOthers);
  schema.Operation("ActiveBigSaleTime", &Self::ActiveBigSaleTime);
  schema.Operation("ActiveSaleUnique", &Self::ActiveSaleUnique);
  schema.Operation("ActiveSaleOff", &Self::ActiveSaleOff);
  schema.Operation("ActiveBigSale", &Self::ActiveBigSale);
  schema.Operation("DeActiveSaleOff", &Self::DeActiveSaleOff);
  schema.Operation("DisableIAP", &Self::DisableIAP);
  schema.Operation("DismissAll", &Self::DismissAll);
}

void IAPUnit::OnEnable() {
  if (!timeManager) timeManager = Owner().Get<IAPTimeManager>();
}

void IAPUnit::OnStart() {
  SetData();
  if (type == IAPType::AirCaft)
    Vuzad::Data::AirCraftHandler::UnlockAirCraftSuccess.Subscribe(this, &IAPUnit::OnUnlockAircaft);
}

void IAPUnit::OnDestroy() {
  Vuzad::Data::AirCraftHandler::UnlockAirCraftSuccess.Unsubscribe(this);
  if (subCount == 1) Unsubscribe();
  subCount = 0;
}

void IAPUnit::Subscribe(bool bigSale) {
  // Without a timer subCount stays 0, so a call made after the timer is found can still subscribe.
  if (subCount == 1 || !timeManager) return;
  if (bigSale) {
    begins_ = timeManager->TimeBeginBigSale.Subscribe(this, &IAPUnit::ActiveBigSale);
  } else {
    begins_ = timeManager->TimeBeginRun.Subscribe(this, &IAPUnit::ActiveSaleOff);
  }
  ends_ = timeManager->TimedOut.Subscribe(this, &IAPUnit::DeActiveSaleOff);
  subCount = 1;
}

void IAPUnit::Unsubscribe() {
  if (!timeManager) return;
  // The mode of the subscription is not recorded, so the one begin handle is offered to both
  // signals.
  timeManager->TimeBeginRun.Unsubscribe(begins_);
  timeManager->TimeBeginBigSale.Unsubscribe(begins_);
  timeManager->TimedOut.Unsubscribe(ends_);
}

void IAPUnit::StopTimer() {
  // Callers check timeManager first. The notice goes to every listener of the timer, and this is
  // how an ExtendIAPUnit on the same object learns that it may show its offer.
  timeManager->TimedOut.Raise();
  timeManager->SetEnabled(false);
}

// ---- Starting a sale

void IAPUnit::ActiveSale(int pivot, bool resetTime) {
  if (!timeManager) {
    Run(DelayedActivation(false));
    return;
  }
  if (!useTimeManager) {
    // With a pivot of 2 the pack takes the sale look at once and no countdown ends it; with 0 or 1
    // its timer is stopped instead.
    if (pivot >= kFirstPermanentPaper) {
      ActiveSaleOff();
    } else {
      StopTimer();
    }
    return;
  }
  Subscribe(false);
  timeManager->ActiveTimeSale(resetTime);
}

void IAPUnit::ActiveOthers() {
  if (!timeManager) return;
  if (useTimeManager) {
    Subscribe(false);
    // With no stored start the timer answers with TimedOut, and DeActiveSaleOff puts the normal
    // button back.
    timeManager->InitTimeNotesIfHave();
  } else {
    StopTimer();
  }
}

void IAPUnit::ActiveBigSaleTime(int time) {
  if (!timeManager) return;
  isBigSaleOff = true;
  Subscribe(true);
  // The length has to be settled before the start, which works out the time left from it.
  timeManager->SetMaxTimeExtend(time);
  timeManager->InitBigTimeSale();
}

void IAPUnit::ActiveSaleUnique() { Run(DelayedActivation(true)); }

Engine::Routine IAPUnit::DelayedActivation(bool unique) {
  // The wait applies even when the timer is known, as it can be for ActiveSaleUnique. If there is
  // still no timer afterwards, the pack keeps the look it has.
  for (int frame = 0; frame < kFramesToWait; ++frame) co_await Engine::EndOfFrame();
  if (!timeManager) timeManager = Owner().Get<IAPTimeManager>();
  if (!timeManager) co_return;
  if (unique) {
    Subscribe(false);
    timeManager->InitTimeUniqueItem();
  } else if (!useTimeManager) {
    StopTimer();
  } else {
    Subscribe(false);
    timeManager->ActiveTimeSale(false);
  }
}

// ---- Looks

void IAPUnit::ActiveSaleOff() {
  saleOffObj->SetActive(true);
  saleOffButton->Owner().SetActive(true);
  ShowIfSet(extendObj1, true);
  normalButton->Owner().SetActive(false);
}

void IAPUnit::ActiveBigSale() {
  // A pack without the extra event shows its big sale with the ordinary sale-off look.
  if (!haveExtraEvent) return ActiveSaleOff();
  ShowIfSet(bigSaleOffObj, true);
  ShowIfSet(bigSaleButton, true);
  ShowIfSet(extendObj2, true);
  normalButton->Owner().SetActive(false);
}

void IAPUnit::DeActiveSaleOff() {
  // Raised before the looks change, so listeners still find the sale look, and whatever they do to
  // these same objects is overwritten below.
  TimedOutSaleOff.Raise();
  saleOffObj->SetActive(false);
  ShowIfSet(bigSaleOffObj, false);
  saleOffButton->Owner().SetActive(false);
  ShowIfSet(bigSaleButton, false);
  ShowIfSet(extendObj1, false);
  ShowIfSet(extendObj2, false);
  normalButton->Owner().SetActive(true);
}

void IAPUnit::DisableIAP() {
  normalButton->Owner().SetActive(true);
  saleOffButton->Owner().SetActive(false);
  ShowIfSet(bigSaleButton, false);
  saleOffObj->SetActive(false);
  ShowIfSet(bigSaleOffObj, false);
  // No method here makes the buttons interactable again, so a later sale notice can change the
  // look but not bring back the click.
  normalButton->SetInteractable(false);
  saleOffButton->SetInteractable(false);
  if (bigSaleButton) bigSaleButton->SetInteractable(false);
  // DeActiveTime raises no TimedOut, so neither DeActiveSaleOff nor an extended offer follows from
  // disabling the pack.
  if (timeManager) timeManager->DeActiveTime();
}

// Unlike DeActiveSaleOff this hides the normal button too and leaves the timer alone, so the
// caller has to show something in its place.
void IAPUnit::DismissAll() {
  saleOffObj->SetActive(false);
  ShowIfSet(bigSaleOffObj, false);
  normalButton->Owner().SetActive(false);
  saleOffButton->Owner().SetActive(false);
  ShowIfSet(bigSaleButton, false);
  ShowIfSet(extendObj1, false);
  ShowIfSet(extendObj2, false);
}

void IAPUnit::SetData() {
  // An aircraft that is already unlocked leaves nothing to sell. Other pack types pass through
  // untouched.
  if (type == IAPType::AirCaft &&
      Vuzad::Data::AirCraftHandler::Instance()->IsUnlockAircraftAt(static_cast<int>(typeAirCraft))) {
    DisableIAP();
  }
}

void IAPUnit::OnUnlockAircaft(Vuzad::Data::AirCraftKind kind) {
  ClientDataCache::SetKeySavePlane(static_cast<int>(kind));
}
