/*
 * Passes server notices on to the game: version notices open a PvP panel or set a flag, and event
 * notices update the special event.
 */
#include "Game/Ext/Messages/NoticeMessages.h"

#include "Game/Foundation/Startup/InitGame.h"
#include "Game/Menu/Offers/IAPComponent.h"
#include "Game/Online/PvP/PvPManager.h"
#include "Game/Rewards/Event/EventInit.h"

namespace BrimwellTarnel::Network {

void SCAppVersion::OnData() {
  const auto manager = PvPManager::Instance;
  if (!manager) return;
  if (type == TYPE_MAINTENANCE) manager->OpenMaintenance();
  if (type == TYPE_FORCE_UPDATE) manager->OpenForceUpdate();
}

void SCUpdateNotify::OnData() { InitGame::NotifyUpdate = type; }

void SCGetSpecialEvent::OnData() {
  if (!eventInfos || eventInfos->empty()) return;
  // Only the first event counts. The reset precedes the raise, so listeners run after it.
  EventInit::Instance()->ResetIfNewSpecialEvent(eventInfos->front());
  IAPComponent::OnUpdateEvent.Raise();
}

}  // namespace BrimwellTarnel::Network
