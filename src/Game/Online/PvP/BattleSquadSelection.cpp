/*
 * Keeps the pair of aircraft for PvP and shows it on the panel. OnStart takes the pair from the
 * save or, without one, from the hangar, replaces a pair that repeats one id, and draws it. The
 * ids are static and shared, so whoever changes them raises OnChangeSquad to have UpdateSquad
 * redraw. OnDestroy writes the pair back in the form that ParseSquad reads, such as 1_0.
 */
#include "Game/Online/PvP/BattleSquadSelection.h"

#include <charconv>

#include "Engine/Core/Format.h"
#include "Engine/Core/Strings.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/Image.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Logger.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Online/PvP/PVPSingleton.h"
#include "Game/Online/PvP/PopUpSquadSelection.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Storage/SaveStore.h"

namespace {

constexpr std::pair<int, int> kDefaultSquad = {1, 0};

// The whole text must be a number: 12 parses, while 12a, a leading space and empty text give
// nothing.
std::optional<int> ParseId(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

REGISTER_COMPONENT(BattleSquadSelection);

void BattleSquadSelection::Describe(Engine::Schema<BattleSquadSelection>& schema) {
  using Self = BattleSquadSelection;
  schema.Field("mainAirCraft", &Self::mainAirCraft).Required();
  schema.Field("backupAirCraft", &Self::backupAirCraft).Required();
  schema.Field("selectionPopUp", &Self::selectionPopUp).Required();
  schema.Field("handChooseSquad", &Self::handChooseSquad);
  schema.Operation("SelectSquadAt", &Self::SelectSquadAt);
  schema.Operation("UpdateSquad", &Self::UpdateSquad);
}

std::pair<int, int> BattleSquadSelection::ParseSquad(const std::string& stored, int artLength) {
  const auto underscore = stored.find('_');
  if (underscore == std::string::npos || stored.find('_', underscore + 1) != std::string::npos) {
    Vorn::Logger::LogWarning("Error read pattern squad. Use default!");
    return kDefaultSquad;
  }
  // An unreadable half falls back by itself, so _3 gives main 1 and backup 3; an id outside the
  // range below discards the whole pair instead.
  const int main = ParseId(std::string_view(stored).substr(0, underscore)).value_or(1);
  const int backup = ParseId(std::string_view(stored).substr(underscore + 1)).value_or(0);
  // A squad saved by another version may name an aircraft this one does not offer.
  const auto offered = [artLength](int id) { return id >= 0 && id < artLength; };
  if (!offered(main) || !offered(backup)) return kDefaultSquad;
  return {main, backup};
}

void BattleSquadSelection::OnStart() {
  // Needed by both branches below: ParseSquad checks ids against it and ChooseFromHangar counts
  // down from it.
  _artLength = PVPSingleton::Instance()->GetArtAircraftLength();
  if (Platform::SaveStore::Exists(KEY_SQUAD)) {
    std::tie(MainAircraftId, BackupAircraftId) =
        ParseSquad(Platform::SaveStore::Load<std::string>(KEY_SQUAD, "1_0"), _artLength);
  } else {
    ChooseFromHangar();
  }
  // Either source can end with equal ids: 2_2 passes ParseSquad, and ChooseFromHangar leaves the
  // backup as it was when no other aircraft is unlocked.
  if (MainAircraftId == BackupAircraftId) {
    Vorn::Logger::LogWarning("2 aircrafts must be different. Return default");
    std::tie(MainAircraftId, BackupAircraftId) = kDefaultSquad;
  }
  UpdateSquad();
  if (handChooseSquad) handChooseSquad->SetActive(Platform::Preferences::GetInt(kSelectedSquad) == 0);
  OnChangeSquad.Subscribe(this, &BattleSquadSelection::UpdateSquad);
}

void BattleSquadSelection::ChooseFromHangar() {
  const auto aircraft = Vuzad::Data::AirCraftHandler::Instance();
  MainAircraftId = aircraft->GetChoosingAirCraft();
  // Takes the highest unlocked id that is not the main one: with 5 aircraft, main 4, and 0 and 2
  // also unlocked, the backup is 2.
  for (int id = _artLength - 1; id >= 0; --id) {
    if (id != MainAircraftId && aircraft->IsUnlockAircraftAt(id)) {
      BackupAircraftId = id;
      return;
    }
  }
}

void BattleSquadSelection::OnDestroy() {
  Platform::SaveStore::Save(KEY_SQUAD, Engine::Format(PATTERN_SQUAD, MainAircraftId, BackupAircraftId));
  OnChangeSquad.Unsubscribe(this);
}

void BattleSquadSelection::UpdateSquad() {
  const auto pvp = PVPSingleton::Instance();
  // Sprites are fetched only for an id that changed; the -1 start values make the first call draw
  // both.
  if (MainAircraftId != _currentMain) mainAirCraft->SetSprite(pvp->GetArtAircraft(_currentMain = MainAircraftId));
  if (BackupAircraftId != _currentBackup) {
    backupAirCraft->SetSprite(pvp->GetArtAircraft(_currentBackup = BackupAircraftId));
  }
}

void BattleSquadSelection::SelectSquadAt(int index) {
  if (index != 0 && index != 1) return Vorn::Logger::LogWarning("Index PopUp is invalid");
  if (handChooseSquad) handChooseSquad->SetActive(false);
  Platform::Preferences::SetInt(kSelectedSquad, 1);
  // Set before the popup opens, to tell it which half of the squad is being chosen: index 0 is the
  // main aircraft, 1 the backup.
  PopUpSquadSelection::IsSelectMainAircraft = index == 0;
  KivManager::Instance()->OpenPopup(selectionPopUp);
  SoundBase::Play(&SoundBase::Click);
}
