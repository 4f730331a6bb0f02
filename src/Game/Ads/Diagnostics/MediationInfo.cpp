/*
 * Asks the Android bridge for two availability reports and turns their text into `AdsInformation`
 * records. The video and interstitial reports are cut at the same record separator but have
 * different record forms, so each has its own reader, which `ReadReport` is given as a function
 * pointer. For each record the reader runs first, then the unit id is taken from the network's
 * configuration, then the expected earnings are looked up by that id. Nothing is cached: each
 * public query asks the bridge again.
 */
#include "Game/Ads/Diagnostics/MediationInfo.h"

#include <fmt/format.h>

#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Game/Ads/Diagnostics/AdsInfoJson.h"
#include "Game/NetSdk/Config/MediationManager.h"
#include "Game/NetSdk/Wire/DictionaryUtils.h"
#include "Platform/Device/Android.h"

namespace OrvaneSDK {

// Gives one line such as `net;True;default;0`, with the fields in the order name, availability,
// id, eCPM.
std::string AdsInformation::ToString() const {
  return fmt::format("{};{};{};{}", Name, Available ? "True" : "False", Id, eCPM);
}

namespace MediationInfo {
namespace {

using Platform::Android::IronSourceInfo;

// Cuts at each separator and keeps empty pieces: `a$$$$$$b` cut at `$$$` gives `a`, an empty piece
// and `b`. A text without the separator comes back as one piece. The pieces are views into the
// caller's text, which must outlive them.
std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.push_back(text);
  return pieces;
}

template <class Record>
Record Read(std::string_view json) {
  Record record;
  return TesNet::DictionaryUtils::Decode(record, Engine::ParseJson(json));
}

// `adsType` is left at its default, which is already the rewarded kind.
AdsInformation ReadVideo(std::string_view record) {
  const auto network = Read<AdsInformationJson>(record);
  AdsInformation information;
  information.Name = network.name.value_or("");
  information.Available = network.available;
  // `IdOf` parses this text next, so a record without it is given up here with a clear message.
  if (!network.config) throw std::runtime_error("a network has no config");
  information.Detail = *network.config;
  return information;
}

// `x~~~net~~~1~~~{}` gives an available network called `net` with the configuration `{}`. The
// first field is skipped, and fields after the fourth are ignored.
AdsInformation ReadInterstitial(std::string_view record) {
  const auto fields = SplitAt(record, "~~~");
  if (fields.size() < 4) throw std::runtime_error("a record has fewer than four fields");
  AdsInformation information;
  information.adsType = AdsType::Interstitial;
  information.Name = fields[1];
  information.Available = Engine::ParseInteger(Engine::Trim(fields[2])) == 1;  // not a number: -1
  information.Detail = fields[3];
  return information;
}

bool IsBlank(const TesNet::Text& text) { return Engine::Trim(text.value_or("")).empty(); }

/// The first unit id that the configuration has; else the first group's instances in turn; else "default".
std::string IdOf(const AdsInformation& information, size_t& fallbacksUsed) {
  // An exception from here drops the record, as `ReadReport` catches it.
  const auto config = Read<AdsInfoJsonObject>(information.Detail);
  TesNet::Text id;
  for (const TesNet::Text& candidate :
       {config.placementId, config.PlacementId, config.adUnitId, config.zoneId, config.unitId}) {
    // Being present is enough to end the search, even for a blank value. A blank `placementId`
    // therefore hides a filled `zoneId`, and the instances below are tried instead.
    if (candidate) {
      id = candidate;
      break;
    }
  }

  if (IsBlank(id) && config.controllerConfig && config.controllerConfig->instancesMap) {
    const auto& map = *config.controllerConfig->instancesMap;
    const auto& groups = information.adsType == AdsType::RewardedVideo ? map.rewardedVideo : map.interstitial;
    const auto* instances =
        groups && !groups->empty() && groups->front().instances ? &*groups->front().instances : nullptr;
    // The counter belongs to the whole report and not to the record. The first record to fall back
    // takes index 0 of its list and the second takes index 1 of its own; an index past the end
    // leaves the id as it was, which gives "default".
    if (instances && fallbacksUsed < instances->size()) id = (*instances)[fallbacksUsed++];
  }
  return IsBlank(id) ? "default" : *id;
}

// Zero stands for "not known": no server configuration, no unit of this kind, or no matching
// instance.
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
    // A match is a substring, and the first one wins: the id `rv_high_01` matches the placement
    // `high`. The order of the server's list therefore matters when several placements fit one id.
    if (information.Id.find(*instance.tinyPlacement) != std::string::npos) return instance.eCPM;
  }
  return 0;
}

// No text, or an empty one, gives an empty optional. A text whose records are all blank or
// malformed gives an empty list instead, so callers can tell no report from a report without
// usable records.
Report ReadReport(const std::optional<std::string>& text, AdsInformation (*read)(std::string_view),
                  std::string_view reader) {
  if (!text || text->empty()) return std::nullopt;
  std::vector<AdsInformation> records;
  size_t fallbacksUsed = 0;
  for (const std::string_view record : SplitAt(*text, "$$$")) {
    if (record.empty()) continue;
    // Inside the loop, so that a bad record costs only itself and the rest are still read.
    try {
      AdsInformation information = read(record);
      information.Id = IdOf(information, fallbacksUsed);
      // Must follow the line that sets `Id`, since the lookup compares against it.
      information.eCPM = EcpmOf(information);
      records.push_back(std::move(information));
    } catch (const std::exception& exception) {
      Engine::Log::Error(fmt::format("{}: {}", reader, exception.what()));
    }
  }
  return records;
}

// Calls one of the bridge's report methods through a member pointer. A missing class and an
// exception from the call end alike: one line in the log and an empty optional.
std::optional<std::string> Ask(std::string (IronSourceInfo::*method)()) {
  try {
    const auto& source = Platform::Android::bridge.ironSourceInfo;
    if (!source) throw std::runtime_error(fmt::format("the class {} is missing", IronSourceInfo::kJavaClass));
    return (*source.*method)();
  } catch (const std::exception& exception) {
    Engine::Log::Error(fmt::format("MediationInfo: {}", exception.what()));
    return std::nullopt;
  }
}

// Works on a copy and keeps the report's order, which makes `FirstAvailable` return the earliest
// available record. A missing report counts as an empty one.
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
  // Such a text is an error message in place of a report, so it is logged whole and not handed to
  // the JSON reader.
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

// Both headings are printed even when there are no ads below them.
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
