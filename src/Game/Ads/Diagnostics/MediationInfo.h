#pragma once

#include <optional>
#include <string>
#include <vector>

enum class AdsType { RewardedVideo, Interstitial };

namespace OrvaneSDK {

/// Whether one ad network has an ad, and what it is expected to earn.
struct AdsInformation {
  std::string ToString() const;

  std::string Name;
  bool Available = false;
  std::string Id;
  /// The network's configuration, as the JSON that came.
  std::string Detail;
  double eCPM = 0;
  AdsType adsType = AdsType::RewardedVideo;
};

/// A debugging aid that reads the ad networks' availability reports, which only Android has. A malformed record is
/// logged and left out.
namespace MediationInfo {

using Report = std::optional<std::vector<AdsInformation>>;

Report GetVideoAdsInformation();
Report GetInterstitialInformation();
std::optional<AdsInformation> GetAvailableVideoAdsInformation();
std::optional<AdsInformation> GetAvailableInterstitialInformation();
std::string PrintAvaiableAds();

std::optional<std::string> GetAdsInformationString();
std::optional<std::string> GetInterstitialInformationString();

}  // namespace MediationInfo
}  // namespace OrvaneSDK
