#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Render/Sprite.h"
#include "Game/Foundation/Singletons/PersistentSingleton.h"
#include "Game/OfferWall/OfferWallRecords.h"

/// The one component that talks to the offerwall backend: it finds the device id, fetches (and when need be creates)
/// this device's offerwall, turns it into games with their missions, downloads their icons, and reports finished and
/// claimed missions. Nothing leaves the machine while the base URL or the device id is empty.
class RestAPIClient : public PersistentSingleton<RestAPIClient> {
 public:
  static void Describe(Engine::Schema<RestAPIClient>& schema);

  static constexpr std::string_view content_type_key = "Content-Type";
  static constexpr std::string_view content_type_value = "application/x-www-form-urlencoded";
  static constexpr std::string_view device_id_key = "deviceId";
  static constexpr std::string_view package_key = "package";
  static constexpr std::string_view package_source_key = "installedFrom";
  static constexpr std::string_view mission_name_key = "code";
  static constexpr std::string_view game_mission_key = "gameMission";
  static constexpr std::string_view key_GAID = "GAID";
  static constexpr std::string_view keyInstallByThis = "{0}_InstallByThis";
  static constexpr std::string_view keyBaseUrl = "BaseUrl";
  static constexpr std::string_view keySourcePackage = "SourcePackgage";  // spelled so in the store
  static constexpr std::string_view kInstallMission = "install";
  /// A create that the backend keeps answering with "no offerwall" is tried this many times in a row.
  static constexpr int kCreateAttempts = 3;

  static inline Engine::Event<int, Engine::Sprite> OnIconLoaded;
  static inline Engine::Event<bool> OnOfferWallLoaded;                    // whether it has games
  static inline Engine::Event<std::string, std::string> OnRewardClaimed;  // the game's package, the mission's code
  static inline Engine::Event<> OnInstallComplete;
  static inline Engine::Event<std::string> OnMissionCompletePutSuccess;  // the mission's code
  static inline Engine::Event<bool> WhenHasOfferWall;
  static inline Engine::Event<std::string> WhenHasDeviceID;

  /// The address made of the setting "offerwall.host", or nothing when it is empty.
  static std::string DefaultBaseUrl();
  static std::string InstallByThisKey(const std::string& package);

  void FirstRequestToServer();
  void UpdateBaseUrl(std::string baseUrl);

  /// In the background only the menu button's state is decided; otherwise the games are loaded.
  void GetOfferWallInfo(bool isInBackground);
  void CreateOfferWall(std::string deviceid, std::string packageName, std::string packageSource, bool isInBackground);
  void PutMissionComplete(std::string nameOfMission);
  void PutMisisonClaimed(std::string nameOfMission, std::string packageGameMission);
  void PostMissionInstall(std::string sourcePackage);

  /// The reward text of a claim that the backend has accepted, once; empty for any other.
  std::string TakeClaimedReward(const std::string& package, const std::string& code);

  std::string baseURL = DefaultBaseUrl();
  std::vector<AppInfo> appInfo;
  std::vector<int> numberOfMissionEachApp;
  std::string sourcePackage;
  std::string deviceID;

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  std::string OwnPath() const;
  void OnOfferWallReply(bool isInBackground, const RequesterInfo& reply);
  void CreateOfferWallAttempt(std::string deviceid, std::string packageName, std::string packageSource,
                              bool isInBackground, int attempt);
  void CheckInBackground(const ClientDataOfferWall& data);
  void LoadOfferWall(const ClientDataOfferWall& data);
  void DownloadIcons(std::vector<std::string> urls, size_t index, int load);

  /// Bumped by every full load, so that icons of an earlier one are dropped.
  int loadNumber_ = 0;
  /// The reward texts of claims sent and not yet answered, by game and mission.
  std::map<std::pair<std::string, std::string>, std::string> pendingClaims_;
  std::map<std::pair<std::string, std::string>, std::string> acceptedClaims_;
};
