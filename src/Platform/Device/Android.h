#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// The Java classes that the game reaches on Android, as typed interfaces; methods keep their Java names. A port or a
/// test supplies them in `bridge`. On a desktop they are absent.
namespace Platform::Android {

/// What "getDefaultSharedPreferences" of "android.preference.PreferenceManager" gives for the current activity.
class SharedPreferences {
 public:
  static constexpr std::string_view kJavaClass = "android.preference.PreferenceManager";
  static constexpr std::string_view kJavaGetter = "getDefaultSharedPreferences";

  virtual ~SharedPreferences() = default;
  virtual std::optional<std::string> getString(std::string_view key) = 0;
};

class OnVyxLoadListener {
 public:
  static constexpr std::string_view kJavaInterface = "com.ads.vyxbridge.vyxlib.OnVyxLoadListener";

  virtual ~OnVyxLoadListener() = default;
  virtual void OnLoadingCompleted(int errorCode, const std::string& errorMessage) = 0;
  virtual void OnLoadingStarted() = 0;
  virtual void OnAdPaid(const std::string& adSource, const std::string& adUnitId, double valueMicros,
                        const std::string& currencyCode) = 0;
};

class OnVyxCompletedListener {
 public:
  static constexpr std::string_view kJavaInterface = "com.ads.vyxbridge.vyxlib.OnVyxCompletedListener";

  virtual ~OnVyxCompletedListener() = default;
  virtual void OnAdCompleted(const std::string& errorMessage) = 0;
};

/// The closed ad library. The bridge passes the current activity first to `LoadAd` and `ShowAd`.
class VyxLibrary {
 public:
  static constexpr std::string_view kJavaClass = "com.ads.vyxbridge.vyxlib.VyxAd";

  virtual ~VyxLibrary() = default;
  virtual void Init(const std::string& adUnitId, int countDownSec, bool loadNewAfterClose, bool startMuteVideo,
                    bool autoDismissWhenAdClicked) = 0;
  virtual void SetVyxListener(std::shared_ptr<OnVyxLoadListener> listener) = 0;
  virtual void LoadAd() = 0;
  virtual void ShowAd(std::shared_ptr<OnVyxCompletedListener> listener) = 0;
  virtual bool IsAdReady() = 0;
  virtual bool IsAdLoading() = 0;
};

/// The ad networks' availability reports.
class IronSourceInfo {
 public:
  static constexpr std::string_view kJavaClass = "orvane.mediationinfo.IronSourceInfo";

  virtual ~IronSourceInfo() = default;
  virtual std::string GetAdsInformation() = 0;
  virtual std::string GetInterstitialInformation() = 0;
};

/// The maker's class that says where this installation came from.
class StaticJavaFunction {
 public:
  static constexpr std::string_view kJavaClass = "dev.tessaly.utmparser.StaticJavaFunction";

  virtual ~StaticJavaFunction() = default;
  /// Nothing when it does not know. It may throw, as a Java call may.
  virtual std::optional<std::string> getUTMSource() = 0;
};

/// The package manager of the current activity, as far as launching other apps goes.
class PackageManager {
 public:
  static constexpr std::string_view kJavaClass = "android.content.pm.PackageManager";

  virtual ~PackageManager() = default;
  virtual bool hasLaunchIntentForPackage(const std::string& packageName) = 0;
  /// Starts the package's launch intent.
  virtual void startLaunchIntent(const std::string& packageName) = 0;
};

/// A handle of a Java class, known by name.
struct JavaClass {
  std::string name;
};

struct Bridge {
  std::shared_ptr<SharedPreferences> sharedPreferences;
  /// Makes an object of the library, or nothing when the class is missing. Empty anywhere but on Android.
  std::function<std::shared_ptr<VyxLibrary>()> newVyxAd;
  std::shared_ptr<IronSourceInfo> ironSourceInfo;
  std::shared_ptr<StaticJavaFunction> utmParser;
  std::shared_ptr<PackageManager> packageManager;
};

inline Bridge bridge;

}  // namespace Platform::Android
