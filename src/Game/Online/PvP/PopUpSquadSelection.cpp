/*
 * Lets the player pick an aircraft for one squad slot, main or backup, as IsSelectMainAircraft
 * says. OnEnable loads that slot's aircraft into _currentItem, TakeAction moves the choice with
 * each tap, and Use writes it to BattleSquadSelection and raises OnChangeSquad. A plain choice
 * stays in _currentItem until Use, while a swap writes both static ids at once.
 */
#include "Game/Online/PvP/PopUpSquadSelection.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Online/PvP/BattleSquadSelection.h"
#include "Game/Online/PvP/SquadSelectionUnit.h"

REGISTER_COMPONENT(PopUpSquadSelection);

void PopUpSquadSelection::Describe(Engine::Schema<PopUpSquadSelection>& schema) {
  schema.Field("items", &PopUpSquadSelection::items);
  schema.Field("title", &PopUpSquadSelection::title).Required();
  schema.Operation("TakeAction", &PopUpSquadSelection::TakeAction);
  schema.Operation("Use", &PopUpSquadSelection::Use);
}

void PopUpSquadSelection::OnEnable() {
  _currentItem = IsSelectMainAircraft ? BattleSquadSelection::MainAircraftId : BattleSquadSelection::BackupAircraftId;
  title->SetTerm(IsSelectMainAircraft ? "choose_main_ac" : "choose_backup_ac");
}

Engine::Ref<SquadSelectionUnit> PopUpSquadSelection::Item(int id) const {
  // An id outside the list gives an empty reference, which TakeAction tests before it touches a
  // mark.
  return id >= 0 && id < std::ssize(items) ? items[id] : Engine::Ref<SquadSelectionUnit>();
}

void PopUpSquadSelection::TakeAction(int id) {
  if (id == _currentItem) return;
  const auto current = Item(_currentItem);
  const auto tapped = Item(id);
  auto& main = BattleSquadSelection::MainAircraftId;
  auto& backup = BattleSquadSelection::BackupAircraftId;
  // Tapping the other slot's aircraft swaps the two slots there and then, before any confirmation.
  if (IsSelectMainAircraft && id == backup) {
    if (current) current->SetOppositeSide(true);
    // The other slot must take _currentItem before the tapped id replaces it. With main 2 and
    // backup 5, tapping 5 for the main slot gives backup 2, then main 5.
    backup = _currentItem;
    if (tapped) tapped->SetOppositeSide(false);
    main = _currentItem = id;
  } else if (!IsSelectMainAircraft && id == main) {
    if (current) current->SetOppositeSide(false);
    main = _currentItem;
    if (tapped) tapped->SetOppositeSide(true);
    backup = _currentItem = id;
  } else {
    if (current) current->SetUnSelected();
    if (tapped) tapped->SetSelected();
    _currentItem = id;
  }
}

void PopUpSquadSelection::Use() {
  (IsSelectMainAircraft ? BattleSquadSelection::MainAircraftId : BattleSquadSelection::BackupAircraftId) = _currentItem;
  BattleSquadSelection::OnChangeSquad.Raise();
  SoundBase::Play(&SoundBase::Click);
  KivManager::Instance()->Back();
}
