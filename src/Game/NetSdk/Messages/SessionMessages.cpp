/*
 * Acts on the server's answers about the account: it settles which copy holds, opens the session
 * and strikes confirmed updates off the record of changes. A rejected token leads to a new session
 * start instead, so the session stays closed until a later answer.
 */
#include "Game/NetSdk/Messages/SessionMessages.h"

#include "Engine/Scene/Scenes.h"
#include "Game/Ext/OnlineCache.h"
#include "Game/Foundation/Startup/InitGame.h"
#include "Game/NetSdk/Account/AccountManager.h"
#include "Game/NetSdk/Account/DictExt.h"
#include "Game/NetSdk/NetManager.h"

namespace TesNet {
namespace {

void AskForReload() {
  if (Engine::Scenes::ActiveName() == "Menu") {
    Engine::Scenes::Load("Reload");
  } else {
    InitGame::FLAG_RELOAD = true;
  }
}

}  // namespace

void SCInitSession::OnData() {
  AccountManager& local = AccountManager::Instance();
  if (type == TYPE_INVALID_TOKEN) {
    local.SetCode(AccountManager::kNoCode);
    local.SetToken("");
    NetManager::Instance().SendSessionStart();
    return;
  }

  if (account) {
    // Only a strictly higher server sequence wins: 8 replaces a local 7, while 7 against 7 keeps
    // the local copy. An account without `clientData` never counts as newer.
    const bool isNewer = account->clientData && account->clientData->sequence > local.Sequence();
    if (type == TYPE_CREATE_NEW || type == TYPE_NEED_UPDATE || isNewer) {
      local.SetAccountData(*account);
    } else if (account->serverData && OnlineCache::Country().empty()) {
      OnlineCache::SetCountry(account->serverData->country.value_or(""));
    }
  }
  DictExt::ClearExt(local.DictWhatChanged());
  // This replays the waiting important messages, so they are handled before a reload is asked for.
  NetManager::Instance().StartSession();
  if (type == TYPE_NEED_UPDATE) AskForReload();
}

void SCUpdateAccountRsp::OnData() { DictExt::RemoveExt(AccountManager::Instance().DictWhatChanged(), sequence); }

}  // namespace TesNet
