#pragma once

#include "Game/Ext/ExtConfigData.h"
#include "Game/NetSdk/Wire/Fields.h"

/// Keeps the last configuration that the server pushed.
class ConfigManager {
 public:
  /// When interstitials may be shown.
  struct ConfigData {
    void ListFields(TesNet::Fields& fields) {
      fields("levelToStartShowInterstitial", levelToStartShowInterstitial);
      fields("percentToShowInterstitial", percentToShowInterstitial);
    }

    int levelToStartShowInterstitial = 0;
    int percentToShowInterstitial = 0;
  };

  static constexpr std::string_view KEY = "config_manager_key";
  static constexpr std::string_view EXT_KEY = "ext_config_manager_key";

  static ConfigManager& Instance();

  // With nothing stored, reading stores the defaults.
  const ConfigData& Data();
  void SetData(std::optional<ConfigData> value);
  const ExtConfigData& ExtData();
  void SetExtData(std::optional<ExtConfigData> value);

 private:
  std::optional<ConfigData> _configData;
  std::optional<ExtConfigData> _extConfigData;
};
