/*
 * Draws one aircraft of the squad picker with its main mark, backup mark or lock. SetStatus reads
 * the state afresh from the saved unlock data and BattleSquadSelection whenever the unit is
 * enabled. Between those readings PopUpSquadSelection moves the marks through SetSelected,
 * SetUnSelected and SetOppositeSide, and _isSelected records whether the unit holds a mark.
 */
#include "Game/Online/PvP/SquadSelectionUnit.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ColorEffect.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Online/PvP/BattleSquadSelection.h"
#include "Game/Online/PvP/PopUpSquadSelection.h"

REGISTER_COMPONENT(SquadSelectionUnit);

void SquadSelectionUnit::Describe(Engine::Schema<SquadSelectionUnit>& schema) {
  using Self = SquadSelectionUnit;
  schema.Field("kind", &Self::kind);
  schema.Field("mainChosen", &Self::mainChosen).Required();
  schema.Field("backupChosen", &Self::backupChosen).Required();
  schema.Field("lockedObject", &Self::lockedObject).Required();
  schema.Field("effectItem", &Self::effectItem);
  schema.Field("effectAircaft", &Self::effectAircaft);
  schema.Operation("SetStatus", &Self::SetStatus);
}

void SquadSelectionUnit::OnWake() {
  _self = Owner().Get<Engine::Button>();
  // The id is the number of the kind, and it is compared with the squad's ids, so it must be set
  // before SetStatus runs.
  _id = static_cast<int>(kind);
}

void SquadSelectionUnit::OnEnable() { SetStatus(); }

void SquadSelectionUnit::SetStatus() {
  _isLocked = !Vuzad::Data::AirCraftHandler::Instance()->GetAirCraft(kind).isUnlocked;
  const bool isMain = _id == BattleSquadSelection::MainAircraftId;
  const bool isBackup = _id == BattleSquadSelection::BackupAircraftId;
  if (!_isLocked) {
    mainChosen->SetActive(isMain);
    // If both slots name the same aircraft, the main mark wins and the backup mark stays hidden.
    backupChosen->SetActive(isBackup && !isMain);
    _isSelected = isMain || isBackup;
  }
  Lock(_isLocked);
}

void SquadSelectionUnit::Lock(bool locked) {
  lockedObject->SetActive(locked);
  // The effects are on for a locked aircraft and off for an owned one; either may be absent from
  // the scene.
  for (const auto& effect : {effectItem, effectAircaft}) {
    if (effect) effect->SetEnabled(locked);
  }
  if (_self) _self->SetInteractable(!locked);
}

// In a swap the aircraft keeps a slot and only changes which one, so _isSelected stays true and
// just the marks trade places.
void SquadSelectionUnit::SetOppositeSide(bool mainSide) {
  mainChosen->SetActive(!mainSide);
  backupChosen->SetActive(mainSide);
  SoundBase::Play(&SoundBase::Click);
}

void SquadSelectionUnit::SetSelected() {
  // An aircraft that already has a mark gets no second one; the tap only sounds.
  if (!_isSelected) {
    (PopUpSquadSelection::IsSelectMainAircraft ? mainChosen : backupChosen)->SetActive(true);
    _isSelected = true;
  }
  SoundBase::Play(&SoundBase::Click);
}

// This one is silent, because the picker calls SetSelected on the tapped aircraft right after it
// and that plays the click.
void SquadSelectionUnit::SetUnSelected() {
  if (!_isSelected) return;
  mainChosen->SetActive(false);
  backupChosen->SetActive(false);
  _isSelected = false;
}
