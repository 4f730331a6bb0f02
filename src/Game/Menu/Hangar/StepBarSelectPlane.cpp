/*
 * Keeps the large display, the aircraft cells and the upgrade bars in step with the aircraft being
 * viewed. OpenSelectPlane settles the id, marks its cell and hands over to OpenPlane, which starts
 * the animation, shows that aircraft alone and refreshes the bars; ReturnToSavePlane takes the
 * same steps for the saved choice. UpdateBoardPlane ends in CheckNotify, which asks the bars what
 * can be paid for and sets the shared dot. OnStart has to record the content height before
 * ScrollTo can turn a cell's height into a scroll position.
 */
#include "Game/Menu/Hangar/StepBarSelectPlane.h"

#include <algorithm>
#include <cmath>

#include "Engine/Animation/Skeleton.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTweens.h"
#include "Game/Analytics/FirebaseLogger.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Helper.h"
#include "Game/Foundation/Logger.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Hangar/AircraftItem.h"
#include "Game/Menu/Hangar/Upgrade/StepBarUpgrade.h"
#include "Game/Menu/Hangar/Upgrade/UpgradeSystem.h"
#include "Game/Menu/Popups/KivManager.h"

using Vuzad::Data::AirCraftHandler;

namespace {

constexpr int kLastAircraft = AirCraftHandler::NUMBER_OF_AIRCRAFT - 1;
constexpr char kUpgradeView[] = "UIUpgrade";
constexpr char kInformationPopup[] = "AircraftInfor";
constexpr float kIdleDelay = 0.1f;
constexpr float kScrollSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(StepBarSelectPlane);

void StepBarSelectPlane::Describe(Engine::Schema<StepBarSelectPlane>& schema) {
  using Self = StepBarSelectPlane;
  schema.Field("IDPlane", &Self::IDPlane);
  schema.Field("particlePlanes", &Self::particlePlanes);
  schema.Field("avatarPlane", &Self::avatarPlane);
  schema.Field("scroll", &Self::scroll).Required();
  schema.Field("content", &Self::content).Required();
  schema.Field("listPlane", &Self::listPlane).Required();
  schema.Field("txtNamePlane", &Self::txtNamePlane).Required();
  schema.Field("listStepBatUpgrade", &Self::listStepBatUpgrade).Required();
  schema.Field("listAircraftItem", &Self::listAircraftItem).Required();
  schema.Field("upgradeNoftication", &Self::upgradeNoftication);
  schema.Field("handTap", &Self::handTap);
  schema.Operation("OpenSelectPlane", &Self::OpenSelectPlane);
  schema.Operation("OpenPlane", &Self::OpenPlane);
  schema.Operation("ReturnToSavePlane", &Self::ReturnToSavePlane);
  schema.Operation("UpdateBoardPlane", &Self::UpdateBoardPlane);
  schema.Operation("CheckNotify", &Self::CheckNotify);
  schema.Operation("ActiveParticlePlane", &Self::ActiveParticlePlane);
  schema.Operation("ScrollTo", &Self::ScrollTo);
  schema.Operation("OnClickInformation", &Self::OnClickInformation);
  schema.Operation("OnClickUpgrade", &Self::OnClickUpgrade);
  schema.Operation("ResetDrone", &Self::ResetDrone);
}

int StepBarSelectPlane::SavedPlane() {
  // A store edited by hand, or written by an older version, may hold any number.
  return std::clamp(ClientDataCache::KeySavePlane(), 0, kLastAircraft);
}

void StepBarSelectPlane::OnStart() {
  // Recorded once: ScrollTo goes on using this height even if the content later changes size.
  contentHeight = content->Size().y;
  OpenSelectPlane(SavedPlane());
  CheckNotify();
  // The hand is switched on while this value is 0; OnClickUpgrade switches it off.
  if (ClientDataCache::First_Time_Free_Gems() == 0 && handTap && !handTap->IsActive()) handTap->SetActive(true);
}

void StepBarSelectPlane::OpenSelectPlane(int id) {
  IDPlane = AirCraftHandler::IsAircraft(id) ? id : SavedPlane();
  // at() throws if there is no such cell, so the list needs a cell for every aircraft, in id
  // order.
  listAircraftItem.at(IDPlane)->SetSelected(true);
  OpenPlane(IDPlane);
}

// Leaves `IDPlane` alone, so a caller that skips OpenSelectPlane has to set it with
// SetValueIdPlane if the two are to agree.
void StepBarSelectPlane::OpenPlane(int id) {
  ChangeStatePlaneUI(id);
  ShowOnlyPlane(id);
  UpdateBoardPlane();
}

void StepBarSelectPlane::ReturnToSavePlane() {
  IDPlane = SavedPlane();
  Vorn::Logger::Log("Return to saved plane " + std::to_string(IDPlane));
  listAircraftItem.at(IDPlane)->SetSelected(true);
  ChangeStatePlaneUI(IDPlane);
  ShowOnlyPlane(IDPlane);
  UpdateBoardPlane();
}

void StepBarSelectPlane::ShowOnlyPlane(int id) { Helper::ShowOnly(listPlane, id); }

void StepBarSelectPlane::ChangeStatePlaneUI(int kind) {
  // A missing or empty avatar slot skips only the animation; the name and the wingman button are
  // still updated.
  if (kind >= 0 && kind < std::ssize(avatarPlane) && avatarPlane[kind]) {
    const Engine::Ref<Engine::Skeleton> avatar = avatarPlane[kind];
    avatar->ClearTracks();
    // The opening plays once on track 0, and the looping idle is added on track 1 with a 0.1
    // second delay. Clearing the tracks first keeps an earlier run from carrying on.
    avatar->SetAnimation(0, StartingAnim, false);
    avatar->AddAnimation(1, IdleAnim, true, kIdleDelay);
  }
  const auto handler = AirCraftHandler::Instance();
  txtNamePlane->SetText(handler->GetAirCraft(static_cast<Vuzad::Data::AirCraftKind>(kind)).name);
  // The lock state is that of the handler's current wingman and does not depend on `kind`.
  if (const auto upgrades = NewUI::UpgradeSystem::Instance()) {
    upgrades->ButtonWingmanStatus(kind, !handler->IsCurrentWingmanUnlocked());
  }
  FirebaseLogger::LogButtonClick("Menu", "Switch_Plane");
}

// ChangeUI goes first, since it reloads the level and picks the currency from which the price text
// is worked out.
void StepBarSelectPlane::RefreshBar(StepBarUpgrade& bar) const {
  bar.ChangeUI();
  bar.ChangeTextPricePayUpgrade();
}

void StepBarSelectPlane::UpdateBoardPlane() {
  // The dot starts lit for an unlocked aircraft; otherwise it copies the bars' dots in turn until
  // one is lit. This result lasts only in the upgrade view, because elsewhere CheckNotify
  // overwrites it below.
  if (upgradeNoftication) upgradeNoftication->SetActive(AirCraftHandler::Instance()->GetCurrentAircraft().isUnlocked);
  for (const Engine::Ref<StepBarUpgrade>& bar : listStepBatUpgrade) {
    RefreshBar(*bar);
    if (upgradeNoftication && !upgradeNoftication->IsActiveInHierarchy() && bar->upgradeNoftication) {
      upgradeNoftication->SetActive(bar->upgradeNoftication->IsActiveInHierarchy());
    }
  }
  CheckNotify();
}

void StepBarSelectPlane::CheckNotify() {
  bool affordable = false;
  for (const Engine::Ref<StepBarUpgrade>& bar : listStepBatUpgrade) {
    RefreshBar(*bar);
    bar->EffectBlink();
    // Once one bar is affordable the check is skipped for the rest, but they are all still
    // refreshed.
    affordable = affordable || bar->CheckConditionBlink();
  }
  // In the upgrade view the dot keeps its state.
  const auto menu = KivManager::Instance();
  if (menu && menu->CurActiveMenu && menu->CurActiveMenu->Owner().Name() == kUpgradeView) return;
  if (upgradeNoftication) upgradeNoftication->SetActive(affordable);
}

// Follows the handler's chosen aircraft, not `IDPlane`.
void StepBarSelectPlane::ActiveParticlePlane() {
  const int current = AirCraftHandler::Instance()->GetChoosingAirCraft();
  if (current < std::ssize(particlePlanes) && particlePlanes[current]) particlePlanes[current]->Play();
}

// The position runs from 1 at height 0 down to 0 at the far end, after a correction that depends
// on how far down the cell lies. With a content height of 1200, y = -300 becomes 225, a share of
// 0.1875 and a target of 0.8125; y = -1100 becomes 1300, which is capped and gives 0. A negative
// share, as for y = 0, gives 1, and so does an empty content.
void StepBarSelectPlane::ScrollTo(float y) {
  const float height = contentHeight;
  float distance = std::abs(y);
  if (distance <= height / 3) {
    distance -= 75;
  } else if (distance <= height / 2) {
    distance += 5;
  } else {
    distance += 200;
  }
  const float share = height > 0 ? distance / height : 0;
  const float target = share < 0 ? 1 : 1 - std::min(share, 1.0f);
  // The tween's functions hold this copy of the reference, so they do not go through the component
  // while the tween runs.
  const Engine::Ref<Engine::ScrollView> view = scroll;
  Engine::Tweens::To(
      view, [view] { return view->VerticalPosition(); }, [view](float v) { view->SetVerticalPosition(v); }, target,
      kScrollSeconds);
}

void StepBarSelectPlane::OnClickInformation() {
  KivManager::Instance()->OpenPopup(kInformationPopup);
  SoundBase::Play(&SoundBase::Click);
}

void StepBarSelectPlane::OnClickUpgrade() {
  if (handTap && handTap->IsActive()) handTap->SetActive(false);
  KivManager::Instance()->OpenPopup(kUpgradeView);
  SoundBase::Play(&SoundBase::Click);
}

void StepBarSelectPlane::ResetDrone() { SoundBase::Play(&SoundBase::switchPlane); }
