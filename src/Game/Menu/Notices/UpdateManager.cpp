#include "Game/Menu/Notices/UpdateManager.h"

#include "Engine/Scene/Describe.h"
#include "Game/NetSdk/NetManager.h"

REGISTER_COMPONENT(UpdateManager);

void UpdateManager::Describe(Engine::Schema<UpdateManager>& schema) {
  schema.Field("serverOfflineNotify", &UpdateManager::serverOfflineNotify).Required();
}

// TODO: the reload after an account reply, and the forced and the optional update popups, come before this.
void UpdateManager::OnStart() {
  TesNet::NetManager::OnServerNotAvailable.Subscribe(this, &UpdateManager::OnServerOffline);
}

void UpdateManager::OnDestroy() { TesNet::NetManager::OnServerNotAvailable.Unsubscribe(this); }

void UpdateManager::OnServerOffline() { serverOfflineNotify->SetActive(true); }
