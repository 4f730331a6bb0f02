/*
 * Holds the player's wallet as a set of Count members, each with its own key, first value and
 * events. Add and Spend both end in Count::Set, which stores the number and raises the change
 * event. Save writes them all again and passes the account to the server, on a scene change, a
 * pause or a quit.
 */
#include "Game/Foundation/Data/GameUnit.h"

#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Data/Records.h"
#include "Game/Menu/Map/LevelsMap.h"
#include "Game/NetSdk/Account/AccountManager.h"
#include "Platform/Storage/Preferences.h"

namespace Vuzad::Data {
namespace {

constexpr std::string_view kLaunchNumberKey = "2ND_PLAY";

}  // namespace

REGISTER_COMPONENT(GameUnit);

void GameUnit::Describe(Engine::Schema<GameUnit>& schema) {
  schema.Operation("AddMedal", &GameUnit::AddMedal);
  schema.Operation("AddModule", &GameUnit::AddModule);
  schema.Operation("AddStar", &GameUnit::AddStar);
  schema.Operation("AddGem", &GameUnit::AddGem);
  schema.Operation("AddSpinTicket", &GameUnit::AddSpinTicket);
  schema.Operation("AddNormalBox", &GameUnit::AddNormalBox);
  schema.Operation("AddEpicBox", &GameUnit::AddEpicBox);
  schema.Operation("MinusModule", &GameUnit::MinusModule);
  schema.Operation("MinusStar", &GameUnit::MinusStar);
  schema.Operation("MinusGem", &GameUnit::MinusGem);
  schema.Operation("MinusSpinTicket", &GameUnit::MinusSpinTicket);
  schema.Operation("MinusNormalBox", &GameUnit::MinusNormalBox);
  schema.Operation("MinusEpicBox", &GameUnit::MinusEpicBox);
  schema.Operation("Save", &GameUnit::Save);
}

void GameUnit::OnWake() {
  // Comes before the reads, so that each key exists by then.
  InitData();
  for (Count* count : Counts()) count->number = AntiCheat::GetInt(count->key, count->firstRun);
  // Must follow the loop: the total from the levels replaces the stored medal count.
  medal_.number = LevelsMap::GetCurrentTotalMedal();
  Engine::Scenes::Changed.Subscribe(this, &GameUnit::Save);
  NUMBER_PLAYED = PlayedTimes();
}

void GameUnit::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void GameUnit::OnApplicationQuit() { Save(); }

void GameUnit::AddMedal(int amount) {
  // Unlike Count::Set, this writes nothing to the store; the new total waits for the next Save.
  medal_.number = SaturatingAdd(medal_.number, amount);
  MedalUpdateSuccess.Raise();
}

void GameUnit::Save() {
  for (const Count* count : Counts()) AntiCheat::SetInt(count->key, count->number);
  AccountManager::Instance().UpdateToServer("pause_application", true);
}

void GameUnit::InitData() {
  for (const Count* count : Counts()) {
    // Only a missing key gets its first value, so a returning player's counts are kept.
    if (!Platform::SaveStore::Exists(count->key)) AntiCheat::SetInt(count->key, count->firstRun);
  }
}

// Returns 1 on the first launch and stores 2 for the next. Each call moves the number on, so it
// may run only once per launch.
int GameUnit::PlayedTimes() {
  const int launch = Platform::Preferences::GetInt(kLaunchNumberKey, 1);
  Platform::Preferences::SetInt(kLaunchNumberKey, SaturatingAdd(launch, 1));
  return launch;
}

// Gives pointers to the members, so OnWake fills them in place. A count left out of this list is
// neither loaded nor saved.
std::array<GameUnit::Count*, 7> GameUnit::Counts() {
  return {&medal_, &module_, &star_, &gem_, &spinTicket_, &normalBoxTicket_, &epicBoxTicket_};
}

void GameUnit::Count::Set(int value) {
  number = value;
  AntiCheat::SetInt(key, number);
  // Raised last, so listeners find the new number in memory and in the store.
  changed->Raise();
}

void GameUnit::Count::Add(int amount) { Set(SaturatingAdd(number, amount)); }

bool GameUnit::Count::Spend(int amount) {
  if (number < amount) {
    refused->Raise();
    return false;
  }
  // Widened before the sign changes, as negating the lowest int would overflow. With 100 held,
  // spending 30 leaves 70, while 130 is refused above and changes nothing.
  Set(SaturatingAdd(number, -int64_t{amount}));
  return true;
}

}  // namespace Vuzad::Data
