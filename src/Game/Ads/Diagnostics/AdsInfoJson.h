#pragma once

#include "Game/NetSdk/Wire/Fields.h"

/// One ad network in the rewarded-video availability report. Only `name`, `available` and `config` are read; the rest
/// is listed so that the report's form is written down in one place.
struct AdsInformationJson {
  void ListFields(TesNet::Fields& fields) {
    fields("name", name);
    fields("available", available);
    fields("config", config);
    fields("id", id);
    fields("mAppKey", mAppKey);
    fields("mUserId", mUserId);
    fields("mAuctionServerDataToLoad", mAuctionServerDataToLoad);
    fields("mCurrentAuctionId", mCurrentAuctionId);
    fields("mAuctionIdToLoad", mAuctionIdToLoad);
    fields("mInstanceName", mInstanceName);
    fields("mSpId", mSpId);
    fields("mAdSourceNameForEvents", mAdSourceNameForEvents);
  }

  TesNet::Text name;
  bool available = false;
  /// A second JSON object, as text: an `AdsInfoJsonObject`.
  TesNet::Text config;
  TesNet::Text id;
  TesNet::Text mAppKey;
  TesNet::Text mUserId;
  TesNet::Text mAuctionServerDataToLoad;
  TesNet::Text mCurrentAuctionId;
  TesNet::Text mAuctionIdToLoad;
  TesNet::Text mInstanceName;
  TesNet::Text mSpId;
  TesNet::Text mAdSourceNameForEvents;
};

/// A network's configuration. Networks have different names for their unit id; those without one list their instances
/// by kind of ad.
struct AdsInfoJsonObject {
  struct DemandGroup {
    void ListFields(TesNet::Fields& fields) {
      fields("demandGroupName", demandGroupName);
      fields("instances", instances);
    }

    TesNet::Text demandGroupName;
    TesNet::List<TesNet::Text> instances;
  };

  struct InstancesMap {
    void ListFields(TesNet::Fields& fields) {
      fields("rewardedVideo", rewardedVideo);
      fields("interstitial", interstitial);
    }

    TesNet::List<DemandGroup> rewardedVideo;
    TesNet::List<DemandGroup> interstitial;
  };

  struct ControllerConfig {
    void ListFields(TesNet::Fields& fields) { fields("instancesMap", instancesMap); }

    std::optional<InstancesMap> instancesMap;
  };

  void ListFields(TesNet::Fields& fields) {
    fields("placementId", placementId);
    fields("PlacementId", PlacementId);
    fields("adUnitId", adUnitId);
    fields("zoneId", zoneId);
    fields("unitId", unitId);
    fields("controllerConfig", controllerConfig);
  }

  TesNet::Text placementId;
  TesNet::Text PlacementId;
  TesNet::Text adUnitId;
  TesNet::Text zoneId;
  TesNet::Text unitId;
  std::optional<ControllerConfig> controllerConfig;
};
