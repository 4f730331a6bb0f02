/*
 * Plays the store's referrer client with a connection that always succeeds and a referrer taken
 * from the settings.
 */
#include "Platform/Device/InstallReferrer.h"

#include <map>

#include "Engine/Core/Completions.h"
#include "Platform/Settings.h"

namespace Platform::InstallReferrer {

int DesktopClient::ResponseCode(std::string_view name) const {
  static const std::map<std::string_view, int> kCodes = {{"SERVICE_DISCONNECTED", -1},
                                                         {"OK", 0},
                                                         {"SERVICE_UNAVAILABLE", 1},
                                                         {"FEATURE_NOT_SUPPORTED", 2},
                                                         {"DEVELOPER_ERROR", 3}};
  // A name outside the table throws std::out_of_range.
  return kCodes.at(name);
}

void DesktopClient::startConnection(std::shared_ptr<StateListener> listener) {
  // The lambda shares ownership of the listener, which therefore lives until the answer even if
  // the caller lets go of it.
  Engine::Completions::Post(Engine::kForever,
                            [listener, code = ResponseCode("OK")] { listener->onInstallReferrerSetupFinished(code); });
}

std::shared_ptr<Details> DesktopClient::getInstallReferrer() {
  auto details = std::make_shared<KnownDetails>();
  // Read at each call. The other details keep their defaults: zero times, an empty version and
  // false.
  details->installReferrer = Settings::Text("ads.referrer");
  return details;
}

}  // namespace Platform::InstallReferrer
