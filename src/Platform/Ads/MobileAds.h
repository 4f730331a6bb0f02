#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"

namespace Engine {
class Object;
}

/// The ad service. On a desktop its ads are placeholders, which settings can make run dry or fail. Every answer comes
/// in a later frame.
namespace Platform::Ads {

enum class Format { Banner, Interstitial, Rewarded };
std::string_view NameOf(Format format);

/// What one impression earned.
struct AdValue {
  int64_t micros = 0;
  std::string currencyCode;
};

/// Which network filled a request.
struct AdapterResponse {
  std::string adSourceName;
  std::string adSourceInstanceName;
};

/// The name of each adapter's state, by adapter.
using AdapterStatus = std::map<std::string, std::string>;

/// `onComplete` gets nothing when the start has failed.
void Initialize(Engine::Lifetime owner, std::function<void(const std::optional<AdapterStatus>&)> onComplete);

/// An interstitial or a rewarded ad, good for one showing. It keeps itself alive until that is over.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  FullScreenAd(Format format, std::string unitId);

  /// Ends in either `Closed` or `FailedToShow`.
  void Show();

  const AdapterResponse response;
  Engine::Event<std::optional<AdValue>> Paid;
  Engine::Event<> Closed, FailedToShow;

 private:
  Format format_;
  std::string unitId_;
};

/// Keeps a buffer of ads for one preload id, and refills it by itself.
class Preloader : public Engine::Tracked {
 public:
  struct Configuration {
    std::string unitId;
    int bufferSize = 1;
  };

  /// The same preloader for the same format and id, as long as the process lives.
  static Preloader& Of(Format format, const std::string& preloadId);
  explicit Preloader(Format format) : format_(format) {}

  void Start(Configuration configuration);
  bool IsAdAvailable() const;
  /// Null when there is none.
  std::shared_ptr<FullScreenAd> DequeueAd();

  Engine::Event<> Preloaded, Exhausted;
  /// With the error's message.
  Engine::Event<std::string> FailedToPreload;

 private:
  void RequestRefill();
  void Refill();

  Format format_;
  std::optional<Configuration> configuration_;
  int buffered_ = 0;
  bool refilling_ = false;
};

/// A banner across the bottom of the picture, as tall as suits its width. It shows once loaded, unless it is hidden.
class BannerView : public Engine::Tracked {
 public:
  explicit BannerView(std::string unitId);
  ~BannerView() override;

  void Load();
  void Show();
  void Hide();

  const AdapterResponse response;
  Engine::Event<> Loaded;
  Engine::Event<std::string> LoadFailed;
  Engine::Event<std::optional<AdValue>> Paid;

 private:
  void Refresh();

  std::string unitId_;
  Engine::Ref<Engine::Object> strip_;
  bool hidden_ = false;
  bool unpaid_ = false;
};

}  // namespace Platform::Ads
