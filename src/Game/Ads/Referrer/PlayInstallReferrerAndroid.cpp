#include "Game/Ads/Referrer/PlayInstallReferrerAndroid.h"

#include <atomic>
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

// A client may answer on a thread of its own (a desktop's answers on the main thread), and the watchdog runs on the
// main thread. Only `completed` is shared between them, and it is claimed by one exchange; logs and the outcome are
// posted to the main thread. The map of response codes is filled before the first connection and only read after it.
// The details are read on the client's thread: a worker of their own would make the start-up depend on thread timing,
// which the scripted player cannot replay.
std::shared_ptr<Service::Client> ajoInstallReferrerClient;
std::shared_ptr<Service::StateListener> installReferrerStateProxy;
std::map<int, std::string_view> installReferrerResponseCodes;
Engine::Task watchdogTimer;
std::atomic<int> completed = 0;

bool ClaimOutcome() { return completed.exchange(1) == 0; }

void PostToMainThread(std::function<void()> action) { Engine::Completions::Post(Engine::kForever, std::move(action)); }

void PostLog(void (*log)(std::string_view), std::string text) {
  PostToMainThread([log, text = std::move(text)] { log(text); });
}

void PostDetails(const Callback& callback, const PlayInstallReferrerDetails& details) {
  PostToMainThread(std::bind_front(callback, details));
}

void PostError(const Callback& callback, int responseCode, std::optional<std::string> exception) {
  PlayInstallReferrerDetails details;
  details.Error = {responseCode, std::move(exception)};
  PostDetails(callback, details);
}

/// Any thread may call it. The client is kept for later queries.
void SafeEndConnection(const std::shared_ptr<Service::Client>& client) {
  try {
    if (client) client->endConnection();
  } catch (const std::exception&) {
    // The outcome is settled, and a connection that will not end changes nothing.
  }
  PostToMainThread([] { watchdogTimer.Cancel(); });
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

PlayInstallReferrerDetails ReadDetails(Service::Client& client) {
  const auto read = client.getInstallReferrer();
  if (!read) throw std::runtime_error("getInstallReferrer returned null AndroidJavaObject!");
  PlayInstallReferrerDetails details;
  details.InstallReferrer = read->getInstallReferrer();
  details.InstallBeginTimestampSeconds = read->getInstallBeginTimestampSeconds();
  details.ReferrerClickTimestampSeconds = read->getReferrerClickTimestampSeconds();
  details.InstallBeginTimestampServerSeconds = read->getInstallBeginTimestampServerSeconds();
  details.ReferrerClickTimestampServerSeconds = read->getReferrerClickTimestampServerSeconds();
  details.InstallVersion = read->getInstallVersion();
  details.GooglePlayInstant = read->getGooglePlayInstantParam();
  return details;
}

/// The read step. The client's calls may be slow, and the watchdog stands in for an answer that does not come.
void Read(std::shared_ptr<Service::Client> client, Callback callback, int responseCode) {
  try {
    const PlayInstallReferrerDetails details = ReadDetails(*client);
    if (ClaimOutcome()) PostDetails(callback, details);
  } catch (const std::exception& exception) {
    if (ClaimOutcome()) {
      PostLog(Log::Error, fmt::format("Exception: {}", exception.what()));
      PostError(callback, responseCode, exception.what());
    }
  }
  SafeEndConnection(client);
}

class InstallReferrerStateListener : public Service::StateListener {
 public:
  InstallReferrerStateListener(std::shared_ptr<Service::Client> client, Callback callback)
      : client_(std::move(client)), callback_(std::move(callback)) {}

  void onInstallReferrerSetupFinished(int responseCode) override {
    const auto known = installReferrerResponseCodes.find(responseCode);
    const std::string_view name = known != installReferrerResponseCodes.end() ? known->second : "";
    if (name == "OK") {
      PostLog(Log::Info, "InstallReferrerResponse.OK status code received");
      Read(client_, callback_, responseCode);
    } else if (ClaimOutcome()) {
      PostLog(Log::Error, name.empty()
                              ? fmt::format("InstallReferrerResponse.Unknown status code received: {}", responseCode)
                              : fmt::format("InstallReferrerResponse.{} status code received", name));
      PostError(callback_, responseCode, std::nullopt);
      SafeEndConnection(client_);
    }
  }

  void onInstallReferrerServiceDisconnected() override {
    PostLog(Log::Info, "onInstallReferrerServiceDisconnected invoked");
  }

 private:
  const std::shared_ptr<Service::Client> client_;
  const Callback callback_;
};

void OnTimeout(const Callback& callback) {
  if (ClaimOutcome()) {
    PostError(callback, PlayInstallReferrerError::kTimedOut, "InstallReferrer timeout (binder call too slow)");
  }
  SafeEndConnection(ajoInstallReferrerClient);
}

}  // namespace

void GetInstallReferrerInfo(Callback callback) {
  completed.exchange(0);
  watchdogTimer.Cancel();
  watchdogTimer =
      Engine::DelayedCall(Engine::kForever, INSTALL_REFERRER_TIMEOUT_MS / 1000.0f, std::bind_front(OnTimeout, callback))
          .InRealTime();

  Service::Client* client = GetInstallReferrerClient();
  if (!client) return Log::Error("Unable to obtain InstallReferrerClient instance");
  installReferrerStateProxy =
      std::make_shared<InstallReferrerStateListener>(ajoInstallReferrerClient, std::move(callback));
  client->startConnection(installReferrerStateProxy);
}

}  // namespace PlayInstallReferrerAndroid
