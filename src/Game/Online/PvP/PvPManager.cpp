/*
 * Leads from the menu into PvP and keeps the server's last list of standings in the static
 * _listInfo. A click on multiplayer, or a return from a match with OpenPVP set, sends a request to
 * the server; OpenMode takes a list of standings, stores it and opens the panel. After a win the
 * return claims the chest instead, and OnReceiveChestCall handles the answer.
 */
#include "Game/Online/PvP/PvPManager.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/AnimatedView.h"
#include "Game/Ext/Messages/PvPMessages.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Logger.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/NetSdk/NetManager.h"
#include "Game/Online/PvP/PVPSingleton.h"
#include "Platform/Device/Device.h"

namespace {

constexpr int kOneVersusOne = static_cast<int>(PvPMode::_1V1);

void AskForStanding() {
  TesNet::NetManager::Instance().showStatus = true;
  BrimwellTarnel::Network::CSMultiplayer().Send();
}

}  // namespace

REGISTER_COMPONENT(PvPManager);

void PvPManager::Describe(Engine::Schema<PvPManager>& schema) {
  schema.Field("panelReceiveChest", &PvPManager::panelReceiveChest).Required();
  schema.Field("popupMultiplayer", &PvPManager::popupMultiplayer).Required();
  schema.Field("popupMaintenance", &PvPManager::popupMaintenance);
  schema.Field("popupForceUpdate", &PvPManager::popupForceUpdate);
  schema.Field("internetWarning", &PvPManager::internetWarning).Required();
  schema.Operation("OnClickMultiplayer", &PvPManager::OnClickMultiplayer);
  schema.Operation("WarningInternet", &PvPManager::WarningInternet);
  schema.Operation("OpenMaintenance", &PvPManager::OpenMaintenance);
  schema.Operation("OpenForceUpdate", &PvPManager::OpenForceUpdate);
}

std::optional<PvPInfo> PvPManager::GetCurrentInfoByMode(int mode) {
  // Modes count from 1 and serve as positions in the list, so mode 1 reads entry 0. Before a list
  // has been stored, the result is nullopt.
  if (mode < 1 || mode > std::ssize(_listInfo)) return std::nullopt;
  return _listInfo[mode - 1];
}

void PvPManager::OnWake() {
  Instance = this;
  OnReceiveChest.Subscribe(this, &PvPManager::OnReceiveChestCall);
}

// OnReceiveChest is static and outlives this component, so the subscription made in OnWake has to
// end here.
void PvPManager::OnDestroy() { OnReceiveChest.Unsubscribe(this); }

void PvPManager::OnStart() {
  PVPSingleton::InPvP = false;
  // The exchange clears the flag as it reads it, so one return from a match reopens PvP once and a
  // later visit to the menu sends nothing.
  if (!std::exchange(OpenPVP, false)) return;
  TesNet::NetManager::Instance().showStatus = true;
  if (Win) {
    BrimwellTarnel::Network::CSReceiveChest claim;
    claim.mode = kOneVersusOne;
    claim.Send();
  } else {
    BrimwellTarnel::Network::CSMultiplayer().Send();
  }
}

void PvPManager::OnClickMultiplayer() {
  SoundBase::Play(&SoundBase::Click);
  if (!Platform::Device::IsNetworkReachable()) return WarningInternet();
  AskForStanding();
}

void PvPManager::OpenMode(const std::vector<PvPInfo>& infos) {
  if (infos.empty()) return Vorn::Logger::LogWarning("List Pvp is Null or empty!");
  // The list is stored before the mode checks, so a list refused below still replaces the old one.
  // An empty list has already returned and leaves the old one in place.
  _listInfo = infos;
  if (infos.size() > 1) return Vorn::Logger::LogWarning("More than one mode received!");
  if (infos.front().mode != kOneVersusOne) return Vorn::Logger::LogWarning("Did not support 2vs2.");
  KivManager::Instance()->OpenPopup(popupMultiplayer);
}

void PvPManager::OnReceiveChestCall(int mode, int chestRemaining) {
  // Win is cleared whether or not the panel opens, so the same victory is not claimed again. A
  // remaining count of 0 still shows the panel; a negative one does not.
  Win = false;
  if (mode == kOneVersusOne && chestRemaining >= 0) panelReceiveChest->SetActive(true);
}

void PvPManager::OpenForceUpdate() {
  // This popup is an optional field, so a scene without it simply opens nothing.
  if (popupForceUpdate) KivManager::Instance()->OpenPopup(popupForceUpdate);
}

void PvPManager::OpenMaintenance() {
  if (popupMaintenance) KivManager::Instance()->OpenPopup(popupMaintenance);
}

void PvPManager::WarningInternet() { internetWarning->SetActive(true); }
