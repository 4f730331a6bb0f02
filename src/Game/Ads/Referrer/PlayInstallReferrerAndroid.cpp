#include "Game/Ads/Referrer/PlayInstallReferrerAndroid.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Core/Completions.h"
#include "Engine/Core/Log.h"
#include "Engine/Time/Task.h"
#include "Platform/Device/InstallReferrer.h"

namespace Log = Engine::Log;
namespace Service = Platform::InstallReferrer;

namespace PlayInstallReferrerAndroid {
namespace {

std::shared_ptr<Service::Client> ajoInstallReferrerClient;
std::shared_ptr<Service::StateListener> installReferrerStateProxy;
std::map<int, std::string_view> installReferrerResponseCodes;
Engine::Task watchdogTimer;
bool completed = false;

bool ClaimOutcome() { return !std::exchange(completed, true); }

void PostToMainThread(const Callback& callback, const PlayInstallReferrerDetails& details) {
  Engine::Completions::Post(Engine::kForever, std::bind_front(callback, details));
}

void PostError(const Callback& callback, int responseCode, std::optional<std::string> exception) {
  PlayInstallReferrerDetails details;
  details.Error = {responseCode, std::move(exception)};
  PostToMainThread(callback, details);
}

void SafeEndConnection() {
  try {
    if (ajoInstallReferrerClient) ajoInstallReferrerClient->endConnection();
  } catch (const std::exception&) {
    // The outcome is settled, and a connection that will not end changes nothing.
  }
  watchdogTimer.Cancel();
}

Service::Client* GetInstallReferrerClient() {
  if (!ajoInstallReferrerClient && (ajoInstallReferrerClient = Service::build())) {
    for (const char* name :
         {"OK", "FEATURE_NOT_SUPPORTED", "SERVICE_UNAVAILABLE", "DEVELOPER_ERROR", "SERVICE_DISCONNECTED"}) {
      installReferrerResponseCodes[ajoInstallReferrerClient->ResponseCode(name)] = name;
    }
  }
  return ajoInstallReferrerClient.get();
}

PlayInstallReferrerDetails ReadDetails() {
  const auto read = ajoInstallReferrerClient->getInstallReferrer();
  if (!read) throw std::runtime_error("getInstallReferrer returned null AndroidJavaObject!");
  return {.InstallReferrer = read->installReferrer,
          .ReferrerClickTimestampSeconds = read->referrerClickTimestampSeconds,
          .InstallBeginTimestampSeconds = read->installBeginTimestampSeconds,
          .ReferrerClickTimestampServerSeconds = read->referrerClickTimestampServerSeconds,
          .InstallBeginTimestampServerSeconds = read->installBeginTimestampServerSeconds,
          .InstallVersion = read->installVersion,
          .GooglePlayInstant = read->googlePlayInstantParam,
          .Error = std::nullopt};
}

class InstallReferrerStateListener : public Service::StateListener {
 public:
  explicit InstallReferrerStateListener(Callback callback) : callback_(std::move(callback)) {}

  void onInstallReferrerSetupFinished(int responseCode) override {
    const auto known = installReferrerResponseCodes.find(responseCode);
    const std::string_view name = known != installReferrerResponseCodes.end() ? known->second : "";
    if (name == "OK") {
      Log::Info("InstallReferrerResponse.OK status code received");
      Read(responseCode);
    } else if (ClaimOutcome()) {
      Log::Error(name.empty() ? fmt::format("InstallReferrerResponse.Unknown status code received: {}", responseCode)
                              : fmt::format("InstallReferrerResponse.{} status code received", name));
      PostError(callback_, responseCode, std::nullopt);
      SafeEndConnection();
    }
  }

  void onInstallReferrerServiceDisconnected() override { Log::Info("onInstallReferrerServiceDisconnected invoked"); }

 private:
  void Read(int responseCode) const {
    try {
      const PlayInstallReferrerDetails details = ReadDetails();
      if (ClaimOutcome()) PostToMainThread(callback_, details);
    } catch (const std::exception& exception) {
      if (ClaimOutcome()) {
        Log::Error(fmt::format("Exception: {}", exception.what()));
        PostError(callback_, responseCode, exception.what());
      }
    }
    SafeEndConnection();
  }

  Callback callback_;
};

void OnTimeout(const Callback& callback) {
  if (ClaimOutcome()) {
    PostError(callback, PlayInstallReferrerError::kTimedOut, "InstallReferrer timeout (binder call too slow)");
  }
  SafeEndConnection();
}

}  // namespace

void GetInstallReferrerInfo(Callback callback) {
  completed = false;
  watchdogTimer.Cancel();
  watchdogTimer =
      Engine::DelayedCall(Engine::kForever, INSTALL_REFERRER_TIMEOUT_MS / 1000.0f, std::bind_front(OnTimeout, callback))
          .InRealTime();

  Service::Client* client = GetInstallReferrerClient();
  if (!client) return Log::Error("Unable to obtain InstallReferrerClient instance");
  installReferrerStateProxy = std::make_shared<InstallReferrerStateListener>(std::move(callback));
  client->startConnection(installReferrerStateProxy);
}

}  // namespace PlayInstallReferrerAndroid
