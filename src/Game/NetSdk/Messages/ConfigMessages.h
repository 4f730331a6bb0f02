#pragma once

#include "Game/NetSdk/Config/ConfigManager.h"
#include "Game/NetSdk/Messages/CoreEvents.h"
#include "Game/NetSdk/Wire/Message.h"

namespace TesNet {

namespace Mediation {

/// One placement at one ad network.
struct AdsInstance {
  void ListFields(Fields& fields) {
    fields("provider", provider);
    fields("instanceId", instanceId);
    fields("instanceName", instanceName);
    fields("eCPM", eCPM);
    fields("tinyPlacement", tinyPlacement);
  }

  Text provider;
  Text instanceId;
  Text instanceName;
  double eCPM = 0;
  Text tinyPlacement;
};

/// The placements of one kind of ad.
struct AdsUnit {
  void ListFields(Fields& fields) {
    fields("eCPM", eCPM);
    fields("instances", instances);
  }

  double eCPM = 0;
  List<AdsInstance> instances;
};

}  // namespace Mediation

/// Replaces the stored configuration.
struct SCClientConfig : ServerMessage<CoreEvents::SC_CLIENT_CONFIG> {
  void ListFields(Fields& fields) override {
    fields("configData", configData);
    fields("extConfigData", extConfigData);
  }
  void OnData() override;

  std::optional<ConfigManager::ConfigData> configData;
  std::optional<ExtConfigData> extConfigData;
};

/// What ads are expected to earn. Unless `enable` is 1 it clears what is stored.
struct SCMediationInfo : ServerMessage<CoreEvents::SC_MEDIATION_INFO> {
  void ListFields(Fields& fields) override {
    fields("enable", enable);
    fields("interstitials", interstitials);
    fields("videos", videos);
  }
  void OnData() override;

  int enable = 0;
  std::optional<Mediation::AdsUnit> interstitials;
  std::optional<Mediation::AdsUnit> videos;
};

}  // namespace TesNet
