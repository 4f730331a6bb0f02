/*
 * Plain records that make up an account as it travels, each naming its fields through ListFields.
 * AccountManager::GetAccountData fills an AccountData from the saved values for each update, and
 * SetAccountData takes one back. The larger parts are optional, so a missing one can be told from
 * one that holds defaults.
 */
#pragma once

#include "Game/Ext/ExtClientData.h"
#include "Game/NetSdk/Wire/Fields.h"

/// Where the installation came from.
struct AppsflyerData {
  void ListFields(TesNet::Fields& fields) {
    fields("conversionData", conversionData);
    fields("appsflyerId", appsflyerId);
  }

  TesNet::Text conversionData;
  TesNet::Text appsflyerId;
};

/// The device that an account is played on.
struct MobileDeviceInfo {
  // Sets os and deviceName, and leaves platform empty.
  static MobileDeviceInfo GetDeviceInfo();

  void ListFields(TesNet::Fields& fields) {
    fields("platform", platform);
    fields("os", os);
    fields("deviceName", deviceName);
  }

  TesNet::Text platform;  // null on a desktop
  TesNet::Text os;
  TesNet::Text deviceName;
};

/// What the client says of an account.
struct ClientData {
  void ListFields(TesNet::Fields& fields) {
    fields("gameId", gameId);
    fields("appsflyerData", appsflyerData);
    fields("deviceId", deviceId);
    fields("fbId", fbId);
    fields("name", name);
    fields("sequence", sequence);
    fields("language", language);
    fields("appVersion", appVersion);
    fields("mobileDeviceInfo", mobileDeviceInfo);
    fields("extClientData", extClientData);
  }

  TesNet::Text gameId;
  std::optional<AppsflyerData> appsflyerData;
  TesNet::Text deviceId;
  TesNet::Text fbId;
  TesNet::Text name;
  // GetAccountData puts AccountManager's number here, which is 1 rather than 0 when none is saved.
  int sequence = 0;
  TesNet::Text language;
  TesNet::Text appVersion;
  std::optional<MobileDeviceInfo> mobileDeviceInfo;
  std::optional<ExtClientData> extClientData;
};

/// What the server says of an account.
struct ServerData {
  void ListFields(TesNet::Fields& fields) {
    fields("code", code);
    fields("token", token);
    fields("country", country);
    fields("extServerData", extServerData);
  }

  // An account with no saved code goes out with AccountManager::kNoCode, -1, not with this 0.
  int code = 0;
  TesNet::Text token;
  // GetAccountData leaves this and extServerData empty.
  TesNet::Text country;
  std::optional<ExtServerData> extServerData;
};

/// A player's whole account.
struct AccountData {
  void ListFields(TesNet::Fields& fields) {
    fields("clientData", clientData);
    fields("serverData", serverData);
  }

  std::optional<ClientData> clientData;
  std::optional<ServerData> serverData;
};
