/*
 * Holds one optional message in memory over a stored copy, which is loaded on demand and rewritten
 * by each set.
 */
#include "Game/NetSdk/Config/MediationManager.h"

#include "Game/NetSdk/SaveLoadHandler.h"

MediationManager& MediationManager::Instance() {
  static MediationManager instance;
  return instance;
}

const std::optional<TesNet::SCMediationInfo>& MediationManager::MediationInfo() {
  // While nothing is stored the optional stays empty, so each call asks the store again.
  if (!_mediationInfo) _mediationInfo = SaveLoadHandler::Load<TesNet::SCMediationInfo>(KEY_MEDIATION_INFO);
  return _mediationInfo;
}

void MediationManager::SetMediationInfo(std::optional<TesNet::SCMediationInfo> value) {
  _mediationInfo = std::move(value);
  SaveLoadHandler::Save(KEY_MEDIATION_INFO, _mediationInfo);
}
