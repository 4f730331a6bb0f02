#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// The store's record of the campaign that led to this installation; on Android, com.android.installreferrer.api.
/// Methods keep their Java names. A client answers on the main thread in a later frame, and never blocks.
namespace Platform::InstallReferrer {

/// What the client read. The query calls every getter once, in the order written here.
class Details {
 public:
  virtual ~Details() = default;
  virtual std::string getInstallReferrer() const = 0;
  virtual int64_t getInstallBeginTimestampSeconds() const = 0;
  virtual int64_t getReferrerClickTimestampSeconds() const = 0;
  virtual int64_t getInstallBeginTimestampServerSeconds() const = 0;
  virtual int64_t getReferrerClickTimestampServerSeconds() const = 0;
  virtual std::string getInstallVersion() const = 0;
  virtual bool getGooglePlayInstantParam() const = 0;
};

/// Details that are known in advance.
struct KnownDetails : Details {
  std::string getInstallReferrer() const override { return installReferrer; }
  int64_t getInstallBeginTimestampSeconds() const override { return installBeginTimestampSeconds; }
  int64_t getReferrerClickTimestampSeconds() const override { return referrerClickTimestampSeconds; }
  int64_t getInstallBeginTimestampServerSeconds() const override { return installBeginTimestampServerSeconds; }
  int64_t getReferrerClickTimestampServerSeconds() const override { return referrerClickTimestampServerSeconds; }
  std::string getInstallVersion() const override { return installVersion; }
  bool getGooglePlayInstantParam() const override { return googlePlayInstantParam; }

  std::string installReferrer;
  int64_t installBeginTimestampSeconds = 0;
  int64_t referrerClickTimestampSeconds = 0;
  int64_t installBeginTimestampServerSeconds = 0;
  int64_t referrerClickTimestampServerSeconds = 0;
  std::string installVersion;
  bool googlePlayInstantParam = false;
};

class StateListener {
 public:
  virtual ~StateListener() = default;
  virtual void onInstallReferrerSetupFinished(int responseCode) = 0;
  virtual void onInstallReferrerServiceDisconnected() = 0;
};

class Client {
 public:
  virtual ~Client() = default;
  /// The value of one of the library's constants, such as "OK".
  virtual int ResponseCode(std::string_view name) const = 0;
  virtual void startConnection(std::shared_ptr<StateListener> listener) = 0;
  /// Null when the client has nothing to say.
  virtual std::shared_ptr<Details> getInstallReferrer() = 0;
  virtual void endConnection() = 0;
};

/// The desktop's client, whose referrer is the setting "ads.referrer".
class DesktopClient : public Client {
 public:
  int ResponseCode(std::string_view name) const override;
  void startConnection(std::shared_ptr<StateListener> listener) override;
  std::shared_ptr<Details> getInstallReferrer() override;
  void endConnection() override {}
};

/// Builds a client for the current activity, as "newBuilder" and "build" do; or nothing. A port or a test replaces it.
inline std::function<std::shared_ptr<Client>()> build = [] { return std::make_shared<DesktopClient>(); };

}  // namespace Platform::InstallReferrer
