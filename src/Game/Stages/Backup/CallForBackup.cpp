/*
 * Offers a replacement for the lost aircraft and carries out the swap. At the start it marks the
 * lost one, checks the dog tags and picks a replacement; taps then move _currentItem through
 * TakeAction, and CallingBackup pays, stores the choice and spawns the plane. Positions in items
 * serve as aircraft kinds throughout, so their order must match AirCraftKind.
 */
#include "Game/Stages/Backup/CallForBackup.h"

#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Data/DogTagHandler.h"
#include "Game/Foundation/Localization/ScriptLocalization.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Game/Stages/Backup/AircraftBackupItem.h"
#include "Game/Stages/Backup/SpawnPlayer.h"

namespace {

constexpr int kDogTagsNeeded = 5;

}  // namespace

REGISTER_COMPONENT(CallForBackup);

void CallForBackup::Describe(Engine::Schema<CallForBackup>& schema) {
  schema.Field("items", &CallForBackup::items);
  schema.Field("backupButton", &CallForBackup::backupButton).Required();
  schema.Field("currentDogtag", &CallForBackup::currentDogtag).Required();
  schema.Operation("CheckDogtag", &CallForBackup::CheckDogtag);
  schema.Operation("AutoPick", &CallForBackup::AutoPick);
  schema.Operation("TakeAction", &CallForBackup::TakeAction);
  schema.Operation("CallingBackup", &CallForBackup::CallingBackup);
}

void CallForBackup::OnStart() {
  _itemDead = Vuzad::Data::AirCraftHandler::Instance()->GetChoosingAirCraft();
  // Set before AutoPick, whose search starts from this length.
  _itemLength = static_cast<int>(items.size());
  items.at(_itemDead)->Dead();
  // This check and AutoPick can each turn the button off and neither turns it on, so one failed
  // condition is enough to block the call.
  CheckDogtag();
  AutoPick();
}

void CallForBackup::CheckDogtag() {
  const auto dogTags = DogTagHandler::Instance();
  if (dogTags->DogTagAvailableForPlay(kDogTagsNeeded)) return;
  currentDogtag->SetText(Engine::Format(ScriptLocalization::current_have(), dogTags->NumberOfDogTag()));
  currentDogtag->Owner().SetActive(true);
  backupButton->SetInteractable(false);
}

void CallForBackup::AutoPick() {
  // Searches down from the highest index. With four items, 3 lost and 2 locked, it picks 1.
  for (int index = _itemLength - 1; index >= 0; --index) {
    if (index == _itemDead || items[index]->IsLocked()) continue;
    items[index]->SetSelected();
    _currentItem = index;
    return;
  }
  backupButton->SetInteractable(false);
  // With no replacement left, the lost aircraft gets the frame but keeps its dead status.
  items.at(_itemDead)->SetBoundSelected();
}

void CallForBackup::TakeAction(int index) {
  if (index == _currentItem) return;
  // The old item is cleared before _currentItem moves, as the index is the sole record of which
  // one was selected.
  items.at(_currentItem)->SetUnSelected();
  _currentItem = index;
}

void CallForBackup::CallingBackup() {
  const auto dogTags = DogTagHandler::Instance();
  dogTags->MinusDogTag(dogTags->DogTagPerPlayCampaign());

  ShowPopUpChoose::curPlayer = _currentItem;
  // The index is cast straight to a kind, and the same number goes to the save and the spawner.
  Vuzad::Data::AirCraftHandler::Instance()->ChooseAirCraft(static_cast<Vuzad::Data::AirCraftKind>(_currentItem));
  ClientDataCache::SetKeySavePlane(_currentItem);
  if (const auto point = Engine::Scenes::FindWithTag("Respawn")) {
    if (const auto spawner = point->Get<SpawnPlayer>()) spawner->Spawn(_currentItem);
  }
  SoundBase::Play(&SoundBase::Click);
}
