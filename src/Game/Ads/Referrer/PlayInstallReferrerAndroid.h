#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

struct PlayInstallReferrerError {
  static constexpr int kTimedOut = -1;

  int ResponseCode = 0;
  /// The exception's message, when there was one.
  std::optional<std::string> Exception;
};

/// The outcome of a query: either `Error`, or all the rest.
struct PlayInstallReferrerDetails {
  std::string InstallReferrer;
  std::optional<int64_t> ReferrerClickTimestampSeconds, InstallBeginTimestampSeconds;
  std::optional<int64_t> ReferrerClickTimestampServerSeconds, InstallBeginTimestampServerSeconds;
  std::string InstallVersion;
  std::optional<bool> GooglePlayInstant;
  std::optional<PlayInstallReferrerError> Error;
};

/// Asks the store where this installation came from, behind a watchdog.
namespace PlayInstallReferrerAndroid {

inline constexpr int INSTALL_REFERRER_TIMEOUT_MS = 30000;

using Callback = std::function<void(const PlayInstallReferrerDetails&)>;

/// `callback` gets the first outcome, in a later frame, and no other.
void GetInstallReferrerInfo(Callback callback);

}  // namespace PlayInstallReferrerAndroid
