/*
 * Passes received settings to the managers that store them; an empty part of SCClientConfig is
 * passed on too, replacing what was held.
 */
#include "Game/NetSdk/Messages/ConfigMessages.h"

#include "Game/NetSdk/Config/MediationManager.h"

namespace TesNet {

void SCClientConfig::OnData() {
  ConfigManager::Instance().SetData(configData);
  ConfigManager::Instance().SetExtData(extConfigData);
}

void SCMediationInfo::OnData() {
  MediationManager::Instance().SetMediationInfo(enable == 1 ? std::optional(*this) : std::nullopt);
}

}  // namespace TesNet
