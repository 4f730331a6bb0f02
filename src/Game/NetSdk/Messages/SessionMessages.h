#pragma once

#include "Game/NetSdk/Account/AccountData.h"
#include "Game/NetSdk/Messages/CoreEvents.h"
#include "Game/NetSdk/Wire/Message.h"

namespace TesNet {

/// The account as this device holds it, with what changed: what a session opens with and what each update sends.
template <const std::string_view& Name>
struct AccountMessage : ClientMessage<Name> {
  void ListFields(Fields& fields) override {
    fields("whatChanged", whatChanged);
    fields("accountData", accountData);
  }

  Text whatChanged;
  std::optional<AccountData> accountData;
};

/// Asks for a session. It is the one message that goes out without one.
struct CSInitSession : AccountMessage<CoreEvents::CS_INIT_SESSION> {};

/// Says whose copy of the account holds, and opens the session.
struct SCInitSession : ServerMessage<CoreEvents::SC_INIT_SESSION> {
  static constexpr int TYPE_INVALID_TOKEN = -1;
  static constexpr int TYPE_OK = 0;
  static constexpr int TYPE_CREATE_NEW = 1;
  static constexpr int TYPE_NEED_UPDATE = 2;

  void ListFields(Fields& fields) override {
    fields("type", type);
    fields("account", account);
    fields.Constant("TYPE_INVALID_TOKEN", TYPE_INVALID_TOKEN);
    fields.Constant("TYPE_OK", TYPE_OK);
    fields.Constant("TYPE_CREATE_NEW", TYPE_CREATE_NEW);
    fields.Constant("TYPE_NEED_UPDATE", TYPE_NEED_UPDATE);
  }
  void OnData() override;

  int type = 0;
  std::optional<AccountData> account;
};

/// The whole account, after a change.
struct CSUpdateAccount : AccountMessage<CoreEvents::CS_UPDATE_ACCOUNT> {};

/// Confirms one update.
struct SCUpdateAccountRsp : ServerMessage<CoreEvents::SC_UPDATE_ACCOUNT_RSP> {
  void ListFields(Fields& fields) override { fields("sequence", sequence); }
  void OnData() override;

  int sequence = 0;
};

}  // namespace TesNet

// The server knows these four, but the game neither sends nor acts on them.
struct CSForceClose : TesNet::ClientMessage<TesNet::CoreEvents::CS_FORCE_CLOSE> {};

struct CSForceUpdateVersion : TesNet::ClientMessage<TesNet::CoreEvents::CS_FORCE_UPDATE_VERSION> {};

struct SCForceClose : TesNet::ServerMessage<TesNet::CoreEvents::SC_FORCE_CLOSE> {
  void OnData() override {}
};

struct SCForceUpdateVersion : TesNet::ServerMessage<TesNet::CoreEvents::SC_FORCE_UPDATE_VERSION> {
  void OnData() override {}
};
