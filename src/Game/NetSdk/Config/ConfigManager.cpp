/*
 * Serves two independent configurations, each looked up in memory first, then in the store, then
 * from defaults that are saved at once.
 */
#include "Game/NetSdk/Config/ConfigManager.h"

#include "Game/NetSdk/SaveLoadHandler.h"

ConfigManager& ConfigManager::Instance() {
  static ConfigManager instance;
  return instance;
}

const ConfigManager::ConfigData& ConfigManager::Data() {
  if (!_configData) _configData = SaveLoadHandler::Load<ConfigData>(KEY);
  if (!_configData) SetData(ConfigData{.levelToStartShowInterstitial = 5, .percentToShowInterstitial = 0});
  return *_configData;
}

void ConfigManager::SetData(std::optional<ConfigData> value) {
  // An empty value drops the copy in memory, so the next Data() asks the store again. It also ends
  // the object that earlier references from Data() point to.
  _configData = value;
  SaveLoadHandler::Save(KEY, _configData);
}

const ExtConfigData& ConfigManager::ExtData() {
  if (!_extConfigData) _extConfigData = SaveLoadHandler::Load<ExtConfigData>(EXT_KEY);
  if (!_extConfigData) SetExtData(ExtConfigData());
  return *_extConfigData;
}

void ConfigManager::SetExtData(std::optional<ExtConfigData> value) {
  _extConfigData = value;
  SaveLoadHandler::Save(EXT_KEY, _extConfigData);
}
