#include "Game/Menu/Tutorial/Notify.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Menu/Tutorial/TutorialManager.h"

REGISTER_COMPONENT(Notify);

void Notify::Describe(Engine::Schema<Notify>& schema) {
  using Self = Notify;
  schema.Field("target", &Self::target).Required();
  schema.Field("mustBeHitTarget", &Self::mustBeHitTarget);
  schema.Field("haveBoxInformation", &Self::haveBoxInformation);
  schema.Field("timeShowBoxInformation", &Self::timeShowBoxInformation);
  schema.Field("boxInformation", &Self::boxInformation);
  schema.Field("timeShowResultAfter", &Self::timeShowResultAfter);
  schema.Field("raycaster", &Self::raycaster);
  schema.Field("eventSystem", &Self::eventSystem);
  schema.Operation("TakeAction", &Self::TakeAction);
  schema.Operation("Hit", &Self::Hit);
  schema.Operation("ForceEventOn", &Self::ForceEventOn);
}

void Notify::TakeAction() {
  Owner().SetActive(true);
  // A step whose control is not on the screen could never be done: it is passed, so that nobody is kept waiting,
  // such as a player who has already claimed the gift that the step points at.
  if (!target->IsActiveInHierarchy()) {
    hit = true;
    Leave();
    return;
  }
  const bool withBox = haveBoxInformation && boxInformation;
  mother->SetFocus(target->Position(), withBox ? std::function<void()>([this] { ShowBox(); }) : nullptr);
}

void Notify::ShowBox() {
  if (hit) return;
  boxInformation->SetActive(true);
  boxTimer_ = Engine::DelayedCall(this, timeShowBoxInformation, [this] { HideBox(); }).InRealTime();
}

void Notify::HideBox() {
  boxTimer_.Cancel();
  if (boxInformation) boxInformation->SetActive(false);
}

void Notify::OnUpdate() {
  if (hit) return;
  // The target may go while the step waits, such as a popup that the back key closed: the step is passed then, as at
  // its start, or the layer over the menu would wait for a tap that cannot come.
  if (!target->IsActiveInHierarchy()) {
    hit = true;
    if (mother) mother->DisableObjectNotify();
    Leave();
    return;
  }
  if (!Engine::Input::PointerWentDown()) return;
  if (!mustBeHitTarget || PressFound()) Hit();
}

bool Notify::PressFound() {
  for (const Engine::Ref<Engine::Object>& under : Engine::Canvas::RaycastAll(Engine::Input::PointerPosition())) {
    const bool onTarget = under.Get() == target.Get() || under->IsWithin(*target);
    const bool onClaim = under->Name().find(kClaimName) != std::string::npos;
    if (!onTarget && !onClaim) continue;
    const Engine::Object& pressed = onTarget ? *target : *under;
    // The press goes on first, so that what it opens is there when the next step looks for its own control.
    if (const auto button = pressed.Get<Engine::Button>(); button && pressed.IsActiveInHierarchy()) {
      SoundBase::Play(&SoundBase::Click);
      button->Click();
    }
    return true;
  }
  return false;
}

void Notify::Hit() {
  if (hit) return;
  hit = true;
  HideBox();
  if (mother) mother->DisableObjectNotify();
  if (timeShowResultAfter > 0) {
    SetInput(false);
    Engine::RunUntilDestroyed(this, ShowResult());
  } else {
    Leave();
  }
}

Engine::Routine Notify::ShowResult() {
  co_await Engine::RealSeconds(timeShowResultAfter);
  SetInput(true);
  Leave();
}

void Notify::Leave() {
  Owner().SetActive(false);
  if (mother) mother->NextNotify();
}

void Notify::SetInput(bool on) const {
  if (!eventSystem) return;
  eventSystem->interactable = on;
  eventSystem->blocksRaycasts = on;
}

void Notify::ForceEventOn() {
  HideBox();
  SetInput(true);
}
