#include "Game/Menu/Offers/Daily/DailyRewards.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Time/Clock.h"
#include "Engine/UI/AnimatedView.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Platform/Storage/SaveStore.h"

namespace SaveStore = Platform::SaveStore;

REGISTER_COMPONENT(DailyRewards);

void DailyRewards::Describe(Engine::Schema<DailyRewards>& schema) {
  schema.Field("popup", &DailyRewards::popup).Required();
  schema.Field("gems", &DailyRewards::gems);
  schema.Operation("Init", &DailyRewards::Init);
  schema.Operation("Claim", &DailyRewards::Claim);
}

void DailyRewards::OnWake() { popup->onHide.Subscribe(this, &DailyRewards::PopupClosed); }

bool DailyRewards::ClaimedToday() const {
  const auto last = Engine::DateTime::Parse(SaveStore::Load<std::string>(kLastClaimKey));
  return last && last->Date() == Engine::Clock::Now().Date();
}

void DailyRewards::Init() {
  if (!ClaimedToday()) Run(OpenOverTheMenu());
}

Engine::Routine DailyRewards::OpenOverTheMenu() {
  // The menu reopens the screen that a battle was left for as it starts; the reward comes after it, so that it is
  // not hidden underneath.
  co_await Engine::EndOfFrame();
  if (!ClaimedToday()) KivManager::Instance()->OpenPopup(popup);
}

void DailyRewards::Claim() {
  if (claimed_ || ClaimedToday()) return;
  // Stored with the payment, which the frame's commit puts on disk together with it: a crash neither pays it twice nor
  // loses it.
  SaveStore::Save(kLastClaimKey, Engine::Clock::Now().ToRoundTrip());
  Vuzad::Data::GameUnit::Instance()->AddGem(gems);
  claimed_ = true;
  SoundBase::Play(&SoundBase::Click);
  KivManager::Instance()->ClosePopup(popup);
}

void DailyRewards::PopupClosed() {
  if (std::exchange(claimed_, false)) OnClaimDone.Raise();
}
