/*
 * Runs on each start of the component and either reloads the game or shows a pending update notice
 * through `KivManager`. A pending reload comes first and skips the rest, including the
 * subscription to the server's offline signal.
 */
#include "Game/Menu/Rating/UpdateManager.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/AnimatedView.h"
#include "Game/Foundation/Startup/InitGame.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/NetSdk/NetManager.h"
#include "Platform/Device/Device.h"

REGISTER_COMPONENT(UpdateManager);

void UpdateManager::Describe(Engine::Schema<UpdateManager>& schema) {
  using Self = UpdateManager;
  schema.Field("popupForceUpdateApp", &Self::popupForceUpdateApp).Required();
  schema.Field("popupNotifyUpdate", &Self::popupNotifyUpdate).Required();
  schema.Field("serverOfflineNotify", &Self::serverOfflineNotify).Required();
  schema.Operation("OnServerOffline", &Self::OnServerOffline);
}

void UpdateManager::OnStart() {
  if (InitGame::FLAG_RELOAD) {
    Run(Reload());
    return;
  }
  TesNet::NetManager::OnServerNotAvailable.Subscribe(this, &UpdateManager::OnServerOffline);
  ShowUpdateNotice();
}

Engine::Routine UpdateManager::Reload() {
  for (int i = 0; i < kReloadFrames; ++i) co_await Engine::NextFrame();
  // Cleared before the load, or the next start would find it set and reload again.
  InitGame::FLAG_RELOAD = false;
  Engine::Scenes::Load("Reload");
}

void UpdateManager::ShowUpdateNotice() {
  // Offline, the value is left untouched, so the notice can still appear at a later visit.
  if (InitGame::NotifyUpdate < 0 || !Platform::Device::IsNetworkReachable()) return;
  const auto menu = KivManager::Instance();
  if (InitGame::NotifyUpdate == InitGame::kForcedUpdate) {
    // The value stays, so that the notice returns at every visit, and nothing gets past it.
    menu->EscIsBack = false;
    menu->OpenPopup(popupForceUpdateApp);
  } else if (InitGame::NotifyUpdate == InitGame::kOptionalUpdate) {
    menu->OpenPopup(popupNotifyUpdate);
    // Reset after showing, so the optional notice does not return at the next visit, unlike the
    // forced one.
    InitGame::NotifyUpdate = InitGame::kNoUpdate;
  }
}

void UpdateManager::OnServerOffline() { serverOfflineNotify->SetActive(true); }
