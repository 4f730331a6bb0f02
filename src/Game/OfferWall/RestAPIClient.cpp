#include "Game/OfferWall/RestAPIClient.h"

#include <algorithm>

#include "Engine/Core/Format.h"
#include "Engine/Core/Json.h"
#include "Engine/Scene/Describe.h"
#include "Game/OfferWall/CheckInstallingGameController.h"
#include "Game/OfferWall/UtmHelper.h"
#include "Platform/Device/Device.h"
#include "Platform/Net/Http.h"
#include "Platform/Settings.h"
#include "Platform/Storage/Preferences.h"

REGISTER_COMPONENT(RestAPIClient);

namespace {

namespace Preferences = Platform::Preferences;
using Platform::PercentEncode;

constexpr std::string_view kRestPath = "/gamebackend-restapi/v1/rest";
constexpr std::string_view kDefaultPort = ":9090";

/// The reply as a record, or nothing when it is not one.
template <class Record>
std::optional<Record> Parse(const std::string& body) {
  try {
    return Engine::FromValue<Record>(Engine::ParseJson(body), {.skipUnknownFields = true});
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

/// False, after logging, for a reply that did not come whole.
bool Arrived(const Platform::Http::Response& response) {
  if (response.Succeeded()) return true;
  Engine::Log::Info(response.error);
  return false;
}

bool IsCode(int code, RequestCode expected) { return code == static_cast<int>(expected); }

/// Any body counts as delivered, except a JSON reply whose code is not the one of success.
bool RefusesReport(const std::string& body) {
  Engine::Value reply;
  try {
    reply = Engine::ParseJson(body);
  } catch (const std::exception&) {
    return false;
  }
  const Engine::Value* code = reply.Find("code");
  if (!code) return false;
  try {
    if (IsCode(code->AsInt(), RequestCode::Success)) return false;
  } catch (const std::exception&) {
  }
  Engine::Log::Info(reply["message"].IsText() ? reply["message"].AsText() : "The report was refused");
  return true;
}

bool IsInstalledElsewhere(const std::string& package) {
  return CheckInstallingGameController::IsAppInstalled(package) &&
         !Preferences::HasKey(RestAPIClient::InstallByThisKey(package));
}

}  // namespace

void RestAPIClient::Describe(Engine::Schema<RestAPIClient>& schema) {
  schema.Field("baseURL", &RestAPIClient::baseURL);
  schema.Operation("FirstRequestToServer", &RestAPIClient::FirstRequestToServer);
  schema.Operation("GetOfferWallInfo", &RestAPIClient::GetOfferWallInfo);
  schema.Operation("UpdateBaseUrl", &RestAPIClient::UpdateBaseUrl);
}

std::string RestAPIClient::DefaultBaseUrl() {
  const std::string host = Platform::Settings::Text("offerwall.host");
  if (host.empty()) return "";
  const bool hasScheme = host.find("://") != std::string::npos;
  const std::string address = hasScheme ? host : "http://" + host;
  const bool hasPort = address.find(':', address.find("://") + 3) != std::string::npos;
  return address + (hasPort ? "" : std::string(kDefaultPort)) + std::string(kRestPath);
}

std::string RestAPIClient::InstallByThisKey(const std::string& package) {
  return Engine::Format(keyInstallByThis, package);
}

void RestAPIClient::OnWake() {
  // A stored address outlives a changed default. None is stored while there is none to store.
  if (!Preferences::HasKey(keyBaseUrl) && !baseURL.empty()) Preferences::SetString(keyBaseUrl, baseURL);
  if (Preferences::HasKey(keyBaseUrl)) baseURL = Preferences::GetString(keyBaseUrl);
}

void RestAPIClient::OnStart() {
  if (Preferences::HasKey(keySourcePackage)) {
    sourcePackage = Preferences::GetString(keySourcePackage);
    return;
  }
  try {
    sourcePackage = UtmHelper::GetUTMInfo();
  } catch (const std::exception& error) {
    Engine::Log::Info(error.what());  // asked again at the next start
    return;
  }
  Preferences::SetString(keySourcePackage, sourcePackage);
}

void RestAPIClient::FirstRequestToServer() {
  if (baseURL.empty()) return;
  const auto known = [this](const std::string& id) {
    deviceID = id;
    WhenHasDeviceID.Raise(deviceID);
    GetOfferWallInfo(true);
  };
  if (Preferences::HasKey(key_GAID)) return known(Preferences::GetString(key_GAID));
  Platform::Device::RequestAdvertisingId(this, [known](const std::string& id) {
    Preferences::SetString(key_GAID, id);
    known(id);
  });
}

void RestAPIClient::UpdateBaseUrl(std::string baseUrl) {
  if (baseUrl == baseURL) return;
  baseURL = std::move(baseUrl);
  Preferences::SetString(keyBaseUrl, baseURL);
  GetOfferWallInfo(true);
}

std::string RestAPIClient::OwnPath() const {
  return baseURL + "/offerwall-clients/device/" + PercentEncode(deviceID) + "/package/" +
         PercentEncode(Platform::Device::PackageId());
}

void RestAPIClient::GetOfferWallInfo(bool isInBackground) {
  if (deviceID.empty() || baseURL.empty()) return;
  Platform::Http::Get(this, OwnPath(), [this, isInBackground](const Platform::Http::Response& response) {
    if (!Arrived(response)) return WhenHasOfferWall.Raise(false);
    if (response.body.empty()) return;
    const auto reply = Parse<RequesterInfo>(response.body);
    if (!reply) {
      Engine::Log::Info("The offerwall's reply is not one");
      return WhenHasOfferWall.Raise(false);
    }
    OnOfferWallReply(isInBackground, *reply);
  });
}

void RestAPIClient::OnOfferWallReply(bool isInBackground, const RequesterInfo& reply) {
  if (IsCode(reply.code, RequestCode::OfferWallNotExist))
    return CreateOfferWall(deviceID, std::string(Platform::Device::PackageId()), sourcePackage, isInBackground);
  if (IsCode(reply.code, RequestCode::Success) && reply.data) {
    if (isInBackground) return CheckInBackground(*reply.data);
    return LoadOfferWall(*reply.data);
  }
  Engine::Log::Info(reply.data || !IsCode(reply.code, RequestCode::Success) ? reply.message
                                                                            : "No offerwall in the reply");
  WhenHasOfferWall.Raise(false);
}

void RestAPIClient::CreateOfferWall(std::string deviceid, std::string packageName, std::string packageSource,
                                    bool isInBackground) {
  CreateOfferWallAttempt(std::move(deviceid), std::move(packageName), std::move(packageSource), isInBackground, 1);
}

void RestAPIClient::CreateOfferWallAttempt(std::string deviceid, std::string packageName, std::string packageSource,
                                           bool isInBackground, int attempt) {
  if (baseURL.empty()) return;
  const Platform::FormFields form{{std::string(device_id_key), deviceid},
                                  {std::string(package_key), packageName},
                                  {std::string(package_source_key), packageSource}};
  Platform::Http::PostForm(
      this, baseURL + "/offerwall-clients", form,
      [this, deviceid, packageName, isInBackground, attempt](const Platform::Http::Response& response) {
        if (!Arrived(response) || response.body.empty()) return;
        const auto reply = Parse<RequesterInfo>(response.body);
        if (!reply) return Engine::Log::Info("The offerwall's reply is not one");
        if (IsCode(reply->code, RequestCode::Success)) return GetOfferWallInfo(isInBackground);
        if (!IsCode(reply->code, RequestCode::OfferWallNotExist)) return Engine::Log::Info(reply->message);
        // The backend said again that there is none. Trying for ever would hammer it.
        if (attempt >= kCreateAttempts) return Engine::Log::Info("The offerwall could not be created");
        CreateOfferWallAttempt(deviceid, packageName, sourcePackage, false, attempt + 1);
      });
}

void RestAPIClient::CheckInBackground(const ClientDataOfferWall& data) {
  const bool available = std::ranges::any_of(data.offerWalls, [](const NewClientOfferWall& offer) {
    if (offer.invisibled) return false;
    if (offer.mission.code == kInstallMission && offer.finished) return true;
    return !CheckInstallingGameController::IsAppInstalled(offer.game.package) ||
           Preferences::HasKey(InstallByThisKey(offer.game.package));
  });
  WhenHasOfferWall.Raise(available);
}

void RestAPIClient::LoadOfferWall(const ClientDataOfferWall& data) {
  std::vector<AppInfo> games;
  std::vector<std::string> iconUrls;
  for (const NewClientOfferWall& offer : data.offerWalls) {
    if (offer.invisibled) continue;
    MissionInfo mission{.name = offer.mission.name,
                        .packageName = offer.game.package,
                        .reward = offer.mission.reward,
                        .rewardKind = offer.mission.rewardKind,
                        .command = offer.mission.command,
                        .isFinish = offer.finished,
                        .isClaimed = offer.claimed,
                        .code = offer.mission.code};
    const auto game = std::ranges::find(games, offer.game.package, &AppInfo::packageName);
    if (game != games.end()) {
      game->missions.push_back(std::move(mission));
      continue;
    }
    games.push_back({.name = offer.game.name,
                     .packageName = offer.game.package,
                     .isInvisible = offer.invisibled,
                     .missions = {std::move(mission)}});
    iconUrls.push_back(offer.game.avatarUrl);
  }

  // A game that the player has installed from elsewhere, and has not begun, has nothing to offer here.
  appInfo.clear();
  numberOfMissionEachApp.clear();
  std::vector<std::string> keptUrls;
  for (size_t i = 0; i < games.size(); ++i) {
    AppInfo& game = games[i];
    if (!game.missions.front().isFinish && IsInstalledElsewhere(game.packageName)) {
      Engine::Log::Info("App Installed By some one else");
      continue;
    }
    numberOfMissionEachApp.push_back(static_cast<int>(game.missions.size()));
    keptUrls.push_back(std::move(iconUrls[i]));
    appInfo.push_back(std::move(game));
  }

  DownloadIcons(std::move(keptUrls), 0, ++loadNumber_);
  OnOfferWallLoaded.Raise(!appInfo.empty());
}

void RestAPIClient::DownloadIcons(std::vector<std::string> urls, size_t index, int load) {
  if (index >= urls.size() || urls[index].empty()) return;  // the first gap ends the downloads
  const std::string url = urls[index];
  Platform::Http::Get(this, url, [this, urls = std::move(urls), index, load](const Platform::Http::Response& response) {
    if (load != loadNumber_) return;  // a newer load has other games
    if (response.Succeeded()) {
      if (Engine::Sprite icon = Engine::Sprite::Decode(response.body)) {
        appInfo.at(index).icon = icon;
        OnIconLoaded.Raise(static_cast<int>(index), icon);
      }
    }
    DownloadIcons(urls, index + 1, load);
  });
}

void RestAPIClient::PutMissionComplete(std::string nameOfMission) {
  if (deviceID.empty() || baseURL.empty()) return;
  const std::string body = Platform::EncodeForm({{std::string(mission_name_key), nameOfMission}});
  Platform::Http::Put(this, OwnPath() + "/mission/completed", content_type_value, body,
                      [nameOfMission](const Platform::Http::Response& response) {
                        if (!Arrived(response)) return;
                        Engine::Log::Info("Upload complete!: " + response.body);
                        if (RefusesReport(response.body)) return;
                        OnMissionCompletePutSuccess.Raise(nameOfMission);
                      });
}

void RestAPIClient::PutMisisonClaimed(std::string nameOfMission, std::string packageGameMission) {
  if (deviceID.empty() || baseURL.empty()) return;
  for (const AppInfo& game : appInfo)
    for (const MissionInfo& mission : game.missions)
      if (mission.packageName == packageGameMission && mission.code == nameOfMission)
        pendingClaims_[{packageGameMission, nameOfMission}] = mission.reward;

  const std::string body = Platform::EncodeForm(
      {{std::string(mission_name_key), nameOfMission}, {std::string(game_mission_key), packageGameMission}});
  Platform::Http::Put(this, OwnPath() + "/mission/claimed", content_type_value, body,
                      [this, nameOfMission, packageGameMission](const Platform::Http::Response& response) {
                        const auto key = std::pair(packageGameMission, nameOfMission);
                        if (!Arrived(response)) return;
                        const auto reply = Parse<ResultWhenPostOrPut>(response.body);
                        if (!reply) return Engine::Log::Info("The claim's reply is not one");
                        if (!IsCode(reply->code, RequestCode::Success)) return Engine::Log::Info(reply->message);
                        if (const auto pending = pendingClaims_.extract(key)) acceptedClaims_[key] = pending.mapped();
                        OnRewardClaimed.Raise(packageGameMission, nameOfMission);
                      });
}

std::string RestAPIClient::TakeClaimedReward(const std::string& package, const std::string& code) {
  const auto accepted = acceptedClaims_.extract({package, code});
  return accepted ? accepted.mapped() : "";
}

void RestAPIClient::PostMissionInstall(std::string source) {
  if (deviceID.empty() || baseURL.empty()) return;
  const Platform::FormFields form{{std::string(device_id_key), deviceID},
                                  {std::string(package_key), std::string(Platform::Device::PackageId())},
                                  {std::string(package_source_key), source}};
  Platform::Http::PostForm(this, baseURL + "/offerwall-clients/install", form,
                           [this](const Platform::Http::Response& response) {
                             if (!Arrived(response) || response.body.empty()) return;
                             const auto reply = Parse<ResultWhenPostOrPut>(response.body);
                             if (!reply) return Engine::Log::Info("The install's reply is not one");
                             if (!IsCode(reply->code, RequestCode::Success)) return Engine::Log::Info(reply->message);
                             PutMissionComplete(std::string(kInstallMission));
                             OnInstallComplete.Raise();
                           });
}
