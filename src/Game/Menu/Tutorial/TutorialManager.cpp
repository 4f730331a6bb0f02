#include "Game/Menu/Tutorial/TutorialManager.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Time/Tweens.h"
#include "Engine/UI/PageSnap.h"
#include "Engine/UI/PointerEvents.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Navigation/ScrollMenuManager.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Menu/Popups/KivPopupStack.h"
#include "Game/Menu/Tutorial/Notify.h"

namespace {

constexpr float kRingGrowth = 0.5f;

void SetBack(bool on) {
  if (const auto menu = KivManager::Instance()) menu->EscIsBack = on;
}

/// Whether something other than the home page is in front, where the controls that the steps ring are. A home page
/// that is still sliding in counts as away: a ring put on a control on its way would stay where the control was.
bool AwayFromTheHomePage() {
  const auto stack = KivPopupStack::Instance();
  if (stack && stack->OpenCount() > 0) return true;
  const auto pages = ScrollMenuManager::Instance();
  if (!pages || !pages->horizontalScrollSnap) return false;
  const auto& snap = pages->horizontalScrollSnap;
  return snap->CurrentPage() != ScrollMenuManager::kHome || !snap->IsAtRest();
}

}  // namespace

REGISTER_COMPONENT(TutorialManager);

void TutorialManager::Describe(Engine::Schema<TutorialManager>& schema) {
  using Self = TutorialManager;
  schema.Field("blurFocus", &Self::blurFocus).Required();
  schema.Field("durationTweening", &Self::durationTweening);
  schema.Field("scaleEaseType", &Self::scaleEaseType);
  schema.Field("objectNotify", &Self::objectNotify);
  schema.Field("queueNotify", &Self::queueNotify).Required();
  schema.Field("currentNotify", &Self::currentNotify);
  schema.Field("completed", &Self::completed);
  schema.Operation("FireTutorial", &Self::FireTutorial);
  schema.Operation("NextNotify", &Self::NextNotify);
  schema.Operation("DisableObjectNotify", &Self::DisableObjectNotify);
}

void TutorialManager::OnStart() {
  firstTimeNotify = ClientDataCache::FirstAchievementTut();
  if (!firstTimeNotify) {
    Owner().SetActive(false);
    return;
  }
  blurFocus->SetActive(false);
  originScale = blurFocus->LocalScale();
  for (const Engine::Ref<Notify>& step : queueNotify) step->mother = Engine::Ref<TutorialManager>(this);
  // Nothing raises these two; the scene starts the tutorial by calling FireTutorial.
  canTakeActionNotify = [this] { FireTutorial(); };
  onFirstCompleteAchievement = [this] { OnFirstComplete(); };
  subscribed_ = true;
}

void TutorialManager::FireTutorial() {
  // A popup over the home page, such as the map that a won battle reopens, or another page, hides the controls that the
  // steps ring. The tutorial lets the player through until they are back on the home page, and starts there.
  if (AwayFromTheHomePage()) {
    BlockInput(false);
    Run(StartOnTheHomePage());
    return;
  }
  BlockInput(true);
  SetBack(false);
  running_ = true;
  NextNotify();
}

void TutorialManager::OnUpdate() {
  // The upgrade view and the first gift hand the back key back when they are done with it; the tutorial keeps it off
  // until its last step, or the back key would close what a step rings, or open the quit popup under the layer.
  if (running_) SetBack(false);
}

Engine::Routine TutorialManager::StartOnTheHomePage() {
  while (AwayFromTheHomePage()) co_await Engine::NextFrame();
  FireTutorial();
}

void TutorialManager::BlockInput(bool on) {
  if (const auto blocker = Owner().Get<Engine::InputBlocker>()) blocker->SetEnabled(on);
}

void TutorialManager::NextNotify() {
  if (currentNotify < std::ssize(queueNotify) - 1) {
    queueNotify[++currentNotify]->TakeAction();
    return;
  }
  Finish();
}

void TutorialManager::Finish() {
  running_ = false;
  Owner().SetActive(false);
  if (currentNotify >= 0 && currentNotify < std::ssize(queueNotify)) queueNotify[currentNotify]->ForceEventOn();
  completed = true;
  SetBack(true);
  // Done once, the tutorial is not offered again.
  ClientDataCache::SetFirstAchievementTut(1);
}

void TutorialManager::SetFocus(Engine::Vec2 position, std::function<void()> action) {
  if (objectNotify) {
    objectNotify->SetPosition(position);
    objectNotify->SetActive(true);
  }
  blurFocus->SetPosition(position);
  blurFocus->SetLocalScale(originScale + Engine::Vec2(kRingGrowth));
  blurFocus->SetActive(true);
  Engine::Tweens::Scale(blurFocus, originScale, durationTweening)
      .Eased(scaleEaseType)
      .InRealTime()
      .OnComplete(this, [action = std::move(action)] {
        if (action) action();
      });
}

void TutorialManager::DisableObjectNotify() {
  blurFocus->SetActive(false);
  if (objectNotify) objectNotify->SetActive(false);
}

void TutorialManager::OnDestroy() {
  if (subscribed_) {
    canTakeActionNotify = {};
    onFirstCompleteAchievement = {};
  }
  if (!completed) {
    for (const Engine::Ref<Notify>& step : queueNotify) {
      if (step) step->ForceEventOn();
    }
  }
  // Leaving the menu may destroy the popup manager first.
  SetBack(true);
}
