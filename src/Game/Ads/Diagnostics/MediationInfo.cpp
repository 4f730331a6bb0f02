#include "Game/Ads/Diagnostics/MediationInfo.h"

#include <fmt/format.h>

#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Game/NetSdk/Config/MediationManager.h"
#include "Platform/Device/Android.h"

namespace OrvaneSDK {

std::string AdsInformation::ToString() const {
  return fmt::format("{};{};{};{}", Name, Available ? "True" : "False", Id, eCPM);
}

namespace MediationInfo {
namespace {

using Engine::Value;
using Platform::Android::IronSourceInfo;

std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.push_back(text);
  return pieces;
}

std::string TextOf(const Value& value) { return value.IsNull() ? "" : value.AsText(); }

AdsInformation ReadVideo(std::string_view record) {
  const Value network = Engine::ParseJson(record);
  AdsInformation information;
  information.Name = TextOf(network["name"]);
  information.Available = !network["available"].IsNull() && network["available"].AsBool();
  information.Detail = network["config"].AsText();
  return information;
}

AdsInformation ReadInterstitial(std::string_view record) {
  const auto fields = SplitAt(record, "~~~");
  if (fields.size() < 4) throw std::runtime_error("a record has fewer than four fields");
  AdsInformation information;
  information.adsType = AdsType::Interstitial;
  information.Name = fields[1];
  information.Available = Engine::ParseInteger(Engine::Trim(fields[2])) == 1;
  information.Detail = fields[3];
  return information;
}

/// Networks have different names for their unit id. Those without one take the first group's instances in turn.
std::string IdOf(const AdsInformation& information, size_t& fallbacksUsed) {
  const Value config = Engine::ParseJson(information.Detail);
  if (!config.IsMap()) config.FailExpecting("an object");
  std::string id;
  for (const char* key : {"placementId", "PlacementId", "adUnitId", "zoneId", "unitId"}) {
    if (config[key].IsNull()) continue;
    id = config[key].AsText();
    break;
  }

  const char* kind = information.adsType == AdsType::RewardedVideo ? "rewardedVideo" : "interstitial";
  const Value& groups = config["controllerConfig"]["instancesMap"][kind];
  if (Engine::Trim(id).empty() && groups.IsList() && !groups.Items().empty()) {
    const Value& instances = groups.Items().front()["instances"];
    if (instances.IsList() && fallbacksUsed < instances.Items().size()) id = TextOf(instances.Items()[fallbacksUsed++]);
  }
  return Engine::Trim(id).empty() ? "default" : id;
}

double EcpmOf(const AdsInformation& information) {
  const auto& server = MediationManager::Instance().MediationInfo();
  if (!server) return 0;
  const bool isVideo = information.adsType == AdsType::RewardedVideo;
  const auto& unit = isVideo ? server->videos : server->interstitials;
  if (!unit || !unit->instances) return 0;

  for (const auto& instance : *unit->instances) {
    // Only videos pass over a placement that says nothing. For interstitials an empty one matches every id.
    if (isVideo && instance.tinyPlacement.value_or("").empty()) continue;
    if (!instance.tinyPlacement) throw std::runtime_error("an instance has no tiny placement");
    if (information.Id.find(*instance.tinyPlacement) != std::string::npos) return instance.eCPM;
  }
  return 0;
}

Report ReadReport(const std::optional<std::string>& text, AdsInformation (*read)(std::string_view),
                  std::string_view reader) {
  if (!text || text->empty()) return std::nullopt;
  std::vector<AdsInformation> records;
  size_t fallbacksUsed = 0;
  for (const std::string_view record : SplitAt(*text, "$$$")) {
    if (record.empty()) continue;
    try {
      AdsInformation information = read(record);
      information.Id = IdOf(information, fallbacksUsed);
      information.eCPM = EcpmOf(information);
      records.push_back(std::move(information));
    } catch (const std::exception& exception) {
      Engine::Log::Error(fmt::format("{}: {}", reader, exception.what()));
    }
  }
  return records;
}

std::optional<std::string> Ask(std::string (IronSourceInfo::*method)()) {
  try {
    const auto& source = Platform::Android::bridge.ironSourceInfo;
    if (!source) throw std::runtime_error("the class orvane.mediationinfo.IronSourceInfo is missing");
    return (*source.*method)();
  } catch (const std::exception& exception) {
    Engine::Log::Error(fmt::format("MediationInfo: {}", exception.what()));
    return std::nullopt;
  }
}

std::vector<AdsInformation> AvailableIn(const Report& report) {
  auto records = report.value_or(std::vector<AdsInformation>());
  std::erase_if(records, [](const AdsInformation& record) { return !record.Available; });
  return records;
}

std::optional<AdsInformation> FirstAvailable(const Report& report) {
  const auto available = AvailableIn(report);
  return available.empty() ? std::nullopt : std::optional(available.front());
}

}  // namespace

Report GetVideoAdsInformation() {
  const auto text = GetAdsInformationString();
  if (text && text->starts_with("MediationInfoJavaAdapterError")) {
    Engine::Log::Error(*text);
    return std::nullopt;
  }
  return ReadReport(text, ReadVideo, "GetAdsInformation");
}

Report GetInterstitialInformation() {
  return ReadReport(GetInterstitialInformationString(), ReadInterstitial, "GetInterstitialInformation");
}

std::optional<AdsInformation> GetAvailableVideoAdsInformation() { return FirstAvailable(GetVideoAdsInformation()); }

std::optional<AdsInformation> GetAvailableInterstitialInformation() {
  return FirstAvailable(GetInterstitialInformation());
}

std::string PrintAvaiableAds() {
  std::string text = "============    Videos    ==============\n";
  for (const AdsInformation& record : AvailableIn(GetVideoAdsInformation())) text += record.ToString() + '\n';
  text += "============ Interstitial ==============\n";
  for (const AdsInformation& record : AvailableIn(GetInterstitialInformation())) text += record.ToString() + '\n';
  return text;
}

std::optional<std::string> GetAdsInformationString() { return Ask(&IronSourceInfo::GetAdsInformation); }

std::optional<std::string> GetInterstitialInformationString() {
  return Ask(&IronSourceInfo::GetInterstitialInformation);
}

}  // namespace MediationInfo
}  // namespace OrvaneSDK
