/*
 * Collects the player's current game data into one record, and writes a server account back into
 * the local stores. Reading asks each record type for its current state; restoring goes the other
 * way, through their Recovery functions. RequiredPart throws at an absent part and SetAccountData
 * catches it, so the caller gets a log entry and no exception.
 */
#include "Game/Ext/ExtAccountManager.h"

#include "Engine/Core/Log.h"
#include "Game/Ext/OnlineCache.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/NetSdk/Account/AccountManager.h"
#include "Game/Rewards/Event/EventInit.h"
#include "Platform/Storage/Preferences.h"

namespace Network = BrimwellTarnel::Network;

ExtAccountManager& ExtAccountManager::Instance() {
  static ExtAccountManager instance;
  return instance;
}

// The initialisers are positional, so their order has to follow the members of ExtClientData.
ExtClientData ExtAccountManager::GetExtClientData() const {
  return {Network::Player::GetCurPlayer(), Network::PlayerProfile::GetCurProfile(),
          Network::PlayerLevelProgress::GetLevelProgress(), GetEventInfoList()};
}

void ExtAccountManager::SetAccountData(const AccountData& accountData) const {
  try {
    const ClientData& client = RequiredPart(accountData.clientData, "clientData");
    AccountManager::Instance().SetFbId(client.fbId);
    AccountManager::Instance().SetName(client.name);
    if (accountData.serverData) OnlineCache::SetCountry(accountData.serverData->country.value_or(""));

    // The id and name are already set when this throws, so they outlive a missing game part.
    const ExtClientData& game = RequiredPart(client.extClientData, "extClientData");
    Network::Player::Recovery(RequiredPart(game.player, "player"));
    Network::PlayerProfile::Recovery(RequiredPart(game.profile, "profile"));
    Network::PlayerLevelProgress::Recovery(RequiredPart(game.lvProgress, "lvProgress"));
  } catch (const std::exception& failure) {
    Engine::Log::Error(failure.what());
  }
}

void ExtAccountManager::DeleteAccountData() const { Platform::Preferences::DeleteAll(); }

EventInfo EventInfo::GetCurentEventInfo() {
  // Both dates stay 0, and the item count does too until EventInit is initialised.
  EventInfo info{.eventName = ClientDataCache::Special_Event_Name()};
  if (EventInit::Initialized) info.numItems = EventInit::Instance()->CurrentEventItem();
  return info;
}
