#include "Game/Ext/Messages/NoticeMessages.h"

#include "Game/Foundation/Startup/InitGame.h"
#include "Game/Menu/Offers/IAPComponent.h"
#include "Game/Rewards/Event/EventInit.h"

namespace BrimwellTarnel::Network {

void SCAppVersion::OnData() {
  // TODO: on PvPManager's instance call OpenMaintenance for TYPE_MAINTENANCE and OpenForceUpdate for TYPE_FORCE_UPDATE.
}

void SCUpdateNotify::OnData() { InitGame::NotifyUpdate = type; }

void SCGetSpecialEvent::OnData() {
  if (!eventInfos || eventInfos->empty()) return;
  EventInit::Instance()->ResetIfNewSpecialEvent(eventInfos->front());
  IAPComponent::OnUpdateEvent.Raise();
}

}  // namespace BrimwellTarnel::Network
