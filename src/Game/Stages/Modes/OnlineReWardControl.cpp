#include "Game/Stages/Modes/OnlineReWardControl.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Time/Clock.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Foundation/Saves/ConvertPlayerPrefToSaveGame.h"
#include "Game/Foundation/Saves/ExtendConstKey.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Game/Stages/Modes/ModeDay.h"

REGISTER_COMPONENT(OnlineReWardControl);

void OnlineReWardControl::Describe(Engine::Schema<OnlineReWardControl>& schema) {
  schema.Operation("SetupOnlineRewardControl", &OnlineReWardControl::SetupOnlineRewardControl);
  schema.Operation("ChangeDay", &OnlineReWardControl::ChangeDay);
}

void OnlineReWardControl::OnStart() {
  _listAvailable = ModeDay::AvailableAircraft();
  SetupOnlineRewardControl();
}

int OnlineReWardControl::RandomAC() { return ModeDay::RandomPair(_listAvailable, _listCandidate); }

// The day is stored only here and by the resets. Storing it on pause or quit as well would take a battle that ran past
// midnight for a play of the new day, and the new day's slots would be lost.
void OnlineReWardControl::SetupOnlineRewardControl() {
  if (!ConvertPlayerPrefToSaveGame::HasKey(ExtendConstKey::kLastDateTimeInGame)) ChangeDay();
  LastDateTimeInGame = Engine::DateTime::Parse(ClientDataCache::LastDateTimeInGame()).value_or(Engine::DateTime());
  if (ModeDay::IsAnotherDay()) {
    ChangeDay();
    ModeDay::Reset(_listAvailable, _listCandidate);
  }
  ShowPopUpChoose::theStarterDamageDealtBoss = ClientDataCache::BossDamageDealt();
  ShowPopUpChoose::theStarterWaveCleared = ClientDataCache::AssaultWaveCleared();
}

void OnlineReWardControl::ChangeDay() {
  LastDateTimeInGame = Engine::Clock::Now();
  ModeDay::StoreToday();
}
