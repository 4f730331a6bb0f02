#pragma once

#include "Game/NetSdk/Messages/ConfigMessages.h"

/// Keeps the last word from the server on what ads are expected to earn.
class MediationManager {
 public:
  static constexpr std::string_view KEY_MEDIATION_INFO = "key_mediation_info";

  static MediationManager& Instance();

  const std::optional<TesNet::SCMediationInfo>& MediationInfo();
  void SetMediationInfo(std::optional<TesNet::SCMediationInfo> value);

 private:
  std::optional<TesNet::SCMediationInfo> _mediationInfo;
};
