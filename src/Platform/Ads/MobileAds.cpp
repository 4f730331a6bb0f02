/*
 * Imitates an ad network with local overlays and settings. A Preloader fills its buffer in a
 * posted Refill, DequeueAd hands out one FullScreenAd and requests the next refill, and the ad's
 * Show ends in an event; BannerView keeps one strip object and switches it on and off. Outcomes
 * are posted and not raised on the spot, so a caller can still attach its handlers after the call.
 */
#include "Platform/Ads/MobileAds.h"

#include <fmt/format.h>

#include "Engine/Core/Completions.h"
#include "Engine/Scene/Template.h"
#include "Platform/Ads/Overlay.h"
#include "Platform/Analytics/Recorder.h"
#include "Platform/Settings.h"

namespace Platform::Ads {
namespace {

using Engine::Completions::Post;

constexpr const char* kNetwork = "Placeholder";
constexpr const char* kNoFill = "No fill";

bool Fills(Format format) {
  // The format's own setting wins, such as ads.banner.fill; without it ads.fill decides, and
  // without both ads are filled.
  return Settings::Bool(fmt::format("ads.{}.fill", NameOf(format)), Settings::Bool("ads.fill", true));
}

AdapterResponse ResponseFor(Format format) { return {kNetwork, std::string(NameOf(format))}; }

AdValue RecordImpression(Format format, std::string_view unitId) {
  Analytics::Recorder::Add("ads", NameOf(format), {{"unit", unitId}});
  return {Settings::Int("ads.valueMicros"), "USD"};
}

}  // namespace

std::string_view NameOf(Format format) {
  constexpr std::string_view kNames[] = {"banner", "interstitial", "rewarded"};
  return kNames[static_cast<int>(format)];
}

void Initialize(Engine::Lifetime owner, std::function<void(const std::optional<AdapterStatus>&)> onComplete) {
  Analytics::Recorder::Add("ads", "ads_start");
  std::optional<AdapterStatus> status;
  if (!Settings::Bool("ads.failToStart")) status = AdapterStatus{{kNetwork, "Ready"}};
  Post(owner, std::bind_front(std::move(onComplete), status));
}

FullScreenAd::FullScreenAd(Format format, std::string unitId)
    : response(ResponseFor(format)), format_(format), unitId_(std::move(unitId)) {}

void FullScreenAd::Show() {
  // The callbacks below hold this pointer, which keeps the ad alive until they have run.
  const auto self = shared_from_this();
  const std::string_view card = format_ == Format::Rewarded ? "ads/RewardedCard" : "ads/Card";
  if (Settings::Bool("ads.failToShow") || !Overlay::Show(card, [self] { self->Closed.Raise(); })) {
    Post(Engine::kForever, [self] { self->FailedToShow.Raise(); });
    return;
  }
  Post(Engine::kForever, [self, value = RecordImpression(format_, unitId_)] { self->Paid.Raise(value); });
}

Preloader& Preloader::Of(Format format, const std::string& preloadId) {
  // Never destroyed: at exit, what lifetimes are made of may be gone first.
  static auto& preloaders = *new std::map<std::pair<Format, std::string>, Preloader>;
  // Map entries don't move when others are added, so the returned reference and the pointer in
  // posted refills stay valid.
  return preloaders.try_emplace({format, preloadId}, format).first->second;
}

void Preloader::Start(Configuration configuration) {
  configuration_ = std::move(configuration);
  RequestRefill();
}

bool Preloader::IsAdAvailable() const { return buffered_ > 0 && Fills(format_); }

std::shared_ptr<FullScreenAd> Preloader::DequeueAd() {
  // Asked for even when the buffer is empty, so a failed dequeue still starts a refill. It is
  // posted, so it runs after the count below drops: with a bufferSize of 2, 2 goes to 1 and then
  // back to 2.
  RequestRefill();
  if (!IsAdAvailable()) return nullptr;
  --buffered_;
  return std::make_shared<FullScreenAd>(format_, configuration_->unitId);
}

void Preloader::RequestRefill() {
  // The flag merges requests: several before the next Refill post only one.
  if (configuration_ && !std::exchange(refilling_, true)) Post(this, [this] { Refill(); });
}

void Preloader::Refill() {
  refilling_ = false;
  if (Fills(format_)) {
    buffered_ = configuration_->bufferSize;
    Preloaded.Raise();
    return;
  }
  // Raised only on the change from some ads to none, not at every failed refill.
  if (std::exchange(buffered_, 0) > 0) Exhausted.Raise();
  FailedToPreload.Raise(kNoFill);
}

BannerView::BannerView(std::string unitId) : response(ResponseFor(Format::Banner)), unitId_(std::move(unitId)) {}

BannerView::~BannerView() {
  // The strip is kept across scenes, so no scene change removes it for the view.
  if (strip_) strip_->Destroy();
}

void BannerView::Load() {
  Post(this, [this] {
    if (!Fills(Format::Banner)) return LoadFailed.Raise(kNoFill);
    if (!strip_) {
      strip_ = Engine::Instantiate(Engine::Template::Load("ads/Banner"), {.active = false});
      strip_->KeepAcrossScenes();
    }
    // Each load owes one impression, which Refresh records the first time the strip is visible.
    unpaid_ = true;
    Refresh();
    Loaded.Raise();
  });
}

void BannerView::Show() {
  hidden_ = false;
  Refresh();
}

void BannerView::Hide() {
  hidden_ = true;
  Refresh();
}

void BannerView::Refresh() {
  if (!strip_) return;
  strip_->SetActive(!hidden_);
  // While hidden, the test stops before the exchange, so the impression stays owed until Show.
  if (hidden_ || !std::exchange(unpaid_, false)) return;
  Post(this, [this, value = RecordImpression(Format::Banner, unitId_)] { Paid.Raise(value); });
}

}  // namespace Platform::Ads
