#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Ref.h"
#include "Platform/Analytics/Recorder.h"

/// The attribution service, which tells where an installation came from.
namespace Platform::Attribution {

/// What the service calls back, on the main thread.
class Listener {
 public:
  virtual void didReceiveConversionData(const std::string& conversionData) = 0;
  virtual void didReceiveConversionDataWithError(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& validateResult) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
  virtual void onInviteLinkGenerated(const std::string& link) = 0;
  virtual void onOpenStoreLinkGenerated(const std::string& link) = 0;

 protected:
  ~Listener() = default;
};

void Initialize(std::string_view developerKey, std::string_view appId, Engine::Ref<Listener> listener);

/// On a desktop the conversion data is the setting "attribution.conversionData"; without it nothing is called back.
/// Throws when the service has not been initialised.
void Start();

/// The service's own id of this installation, made once for a data folder.
std::string InstallId();

inline void SendEvent(std::string_view name, const Analytics::Parameters& parameters) {
  Analytics::Recorder::Add("attribution", name, parameters);
}

/// The service's own name for a mediation network.
inline constexpr std::string_view kGoogleAdMob = "GoogleAdMob";

inline void LogAdRevenue(std::string_view monetizationNetwork, std::string_view mediationNetwork,
                         std::string_view currency, double revenue, const Analytics::Parameters& additional) {
  Analytics::Parameters parameters = {{"monetization_network", monetizationNetwork},
                                      {"mediation_network", mediationNetwork},
                                      {"currency", currency},
                                      {"revenue", revenue}};
  parameters.insert(parameters.end(), additional.begin(), additional.end());
  Attribution::SendEvent("ad_revenue", parameters);
}

}  // namespace Platform::Attribution
