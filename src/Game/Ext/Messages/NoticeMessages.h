#pragma once

#include "Game/Ext/EventInfo.h"
#include "Game/Ext/Messages/Events.h"
#include "Game/NetSdk/Wire/Message.h"

namespace BrimwellTarnel::Network {

/// Turns the player away from PvP: the game is too old, or the server is being worked on.
struct SCAppVersion : TesNet::ServerMessage<Events::SC_APP_VERSION> {
  /// The newest release.
  struct VersionInfo {
    void ListFields(TesNet::Fields& fields) {
      fields("platform", platform);
      fields("gameId", gameId);
      fields("appVersion", appVersion);
      fields("url", url);
    }

    TesNet::Text platform;
    TesNet::Text gameId;
    TesNet::Text appVersion;
    TesNet::Text url;
  };

  static constexpr int TYPE_FORCE_UPDATE = 0;
  static constexpr int TYPE_MAINTENANCE = 1;
  static constexpr int TYPE_NOTIFY_UPDATE = 2;

  void ListFields(TesNet::Fields& fields) override {
    fields("type", type);
    fields("versionInfo", versionInfo);
    fields.Constant("TYPE_FORCE_UPDATE", TYPE_FORCE_UPDATE);
    fields.Constant("TYPE_MAINTENANCE", TYPE_MAINTENANCE);
    fields.Constant("TYPE_NOTIFY_UPDATE", TYPE_NOTIFY_UPDATE);
  }
  void OnData() override;

  int type = 0;
  std::optional<VersionInfo> versionInfo;
};

/// There is a newer version, which the menu will mention.
struct SCUpdateNotify : TesNet::ServerMessage<Events::SC_UPDATE_NOTIFY> {
  void ListFields(TesNet::Fields& fields) override { fields("type", type); }
  void OnData() override;

  int type = 0;
};

/// Asks which special event is on. The reply comes under the same name.
struct CSGetSpecialEvent : TesNet::ClientMessage<Events::CS_GET_SPECIAL_EVENT> {};

struct SCGetSpecialEvent : TesNet::ServerMessage<Events::CS_GET_SPECIAL_EVENT> {
  void ListFields(TesNet::Fields& fields) override { fields("eventInfos", eventInfos); }
  void OnData() override;

  TesNet::List<EventInfo> eventInfos;
};

}  // namespace BrimwellTarnel::Network
