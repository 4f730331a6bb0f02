/*
 * Shows one aircraft as locked, dead, selected or plain, and takes the first two out of play by
 * disabling their button. CallForBackup marks the lost aircraft and moves the selection between
 * items. The one status text serves all these states, so _isSelected records whether the selection
 * put it there.
 */
#include "Game/Stages/Backup/AircraftBackupItem.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ColorEffect.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Localization/ScriptLocalization.h"

REGISTER_COMPONENT(AircraftBackupItem);

void AircraftBackupItem::Describe(Engine::Schema<AircraftBackupItem>& schema) {
  schema.Field("kind", &AircraftBackupItem::kind);
  schema.Field("statusText", &AircraftBackupItem::statusText).Required();
  schema.Field("selected", &AircraftBackupItem::selected).Required();
  schema.Field("effectItem", &AircraftBackupItem::effectItem).Required();
  schema.Field("effectAircaft", &AircraftBackupItem::effectAircaft).Required();
  schema.Operation("Lock", &AircraftBackupItem::Lock);
  schema.Operation("Dead", &AircraftBackupItem::Dead);
  schema.Operation("SetSelected", &AircraftBackupItem::SetSelected);
  schema.Operation("SetBoundSelected", &AircraftBackupItem::SetBoundSelected);
  schema.Operation("SetUnSelected", &AircraftBackupItem::SetUnSelected);
}

void AircraftBackupItem::OnWake() {
  _self = Owner().Get<Engine::Button>();
  // Read in OnWake so that the answer is ready when CallForBackup asks IsLocked from its OnStart.
  isLocked_ = !Vuzad::Data::AirCraftHandler::Instance()->GetAirCraft(kind).isUnlocked;
}

void AircraftBackupItem::OnStart() {
  if (IsLocked()) Lock();
}

void AircraftBackupItem::Lock() { RuleOut(ScriptLocalization::locked()); }

void AircraftBackupItem::Dead() { RuleOut(ScriptLocalization::dead()); }

void AircraftBackupItem::RuleOut(std::string reason) {
  ShowStatus(std::move(reason));
  effectItem->SetEnabled(true);
  effectAircaft->SetEnabled(true);
  _self->SetInteractable(false);
}

void AircraftBackupItem::ShowStatus(std::string status) {
  statusText->SetText(std::move(status));
  statusText->Owner().SetActive(true);
}

void AircraftBackupItem::SetSelected() {
  // Selecting twice leaves the display alone, but the sound below plays on each call.
  if (!std::exchange(_isSelected, true)) {
    ShowStatus(ScriptLocalization::selected());
    SetBoundSelected();
  }
  if (const auto sound = SoundBase::instance()) sound->ClickActionSound();
}

// Leaves _isSelected unset, so SetUnSelected will not remove a frame shown this way.
void AircraftBackupItem::SetBoundSelected() { selected->SetActive(true); }

void AircraftBackupItem::SetUnSelected() {
  // Without this test, a locked or dead item would lose its status text on being unselected.
  if (!std::exchange(_isSelected, false)) return;
  statusText->Owner().SetActive(false);
  selected->SetActive(false);
}
