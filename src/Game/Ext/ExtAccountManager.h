#pragma once

#include "Game/NetSdk/Account/AccountData.h"

/// Builds the game's part of the account from the player's data, and writes the server's copy back into it.
class ExtAccountManager {
 public:
  static ExtAccountManager& Instance();

  ExtClientData GetExtClientData() const;
  std::vector<EventInfo> GetEventInfoList() const { return {EventInfo::GetCurentEventInfo()}; }
  std::optional<ExtServerData> GetExtServerData() const { return std::nullopt; }

  /// Stops with an error in the log at the first thing that is missing. What was written until then stays.
  void SetAccountData(const AccountData& accountData) const;
  /// Clears the whole preference store.
  void DeleteAccountData() const;
};

/// A part of an account that a restore cannot do without.
template <class T>
const T& RequiredPart(const std::optional<T>& part, std::string_view name) {
  if (!part) throw Engine::DataError({}, "The server's account has no " + std::string(name));
  return *part;
}
