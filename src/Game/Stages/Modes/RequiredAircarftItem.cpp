/*
 * Keeps a slot's picture, lock, tick and highlight in step with its state. Init assigns the
 * aircraft and reads whether it is owned, and each later enabling reads that again. Init leaves
 * the tick alone, so whoever reuses a slot for a new day must also call SetUnused.
 */
#include "Game/Stages/Modes/RequiredAircarftItem.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Game/Foundation/Data/AirCraftHandler.h"

REGISTER_COMPONENT(RequiredAircarftItem);

void RequiredAircarftItem::Describe(Engine::Schema<RequiredAircarftItem>& schema) {
  schema.Field("art", &RequiredAircarftItem::art).Required();
  schema.Field("lockedIcon", &RequiredAircarftItem::lockedIcon).Required();
  schema.Field("tick", &RequiredAircarftItem::tick).Required();
  schema.Field("selection", &RequiredAircarftItem::selection).Required();
  schema.Operation("SetSelect", &RequiredAircarftItem::SetSelect);
}

void RequiredAircarftItem::OnWake() { _self = Owner().Get<Engine::Button>(); }

void RequiredAircarftItem::OnEnable() {
  // Covers both -1, a slot that Init has not filled yet, and 0, the aircraft whose ownership
  // cannot change.
  if (_id <= 0) return;
  const bool wasUnlocked = _isUnlocked;
  ReadOwnership();
  if (_isUnlocked != wasUnlocked) lockedIcon->SetActive(!_isUnlocked);
}

void RequiredAircarftItem::Init(int id, const Engine::Sprite& picture) {
  _id = id;
  art->SetSprite(picture);
  ReadOwnership();
  lockedIcon->SetActive(!_isUnlocked);
}

// The first aircraft is everyone's.
void RequiredAircarftItem::ReadOwnership() {
  _isUnlocked =
      _id == 0 ||
      Vuzad::Data::AirCraftHandler::Instance()->GetAirCraft(static_cast<Vuzad::Data::AirCraftKind>(_id)).isUnlocked;
}

void RequiredAircarftItem::SetUsed() {
  _isSelected = true;
  tick->SetActive(true);
}

void RequiredAircarftItem::SetUnused() {
  // A slot that was not marked used leaves its tick object untouched, so the tick has to start
  // hidden in the scene.
  if (!_isSelected) return;
  _isSelected = false;
  tick->SetActive(false);
}

void RequiredAircarftItem::SetSelect(bool selected) { selection->SetActive(selected); }
