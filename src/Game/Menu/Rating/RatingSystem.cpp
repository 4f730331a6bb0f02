/*
 * Decides after a won battle whether this menu visit asks for a rating, then handles the buttons
 * of the rating and mail panels. `OnStart` compares the level played with the one from
 * `NextRatingLevel`, raises the blocker and lets `ShowPrompt` follow after a delay. The
 * preferences carry the last scheduled level and the way the panel was closed to later visits.
 */
#include "Game/Menu/Rating/RatingSystem.h"

#include <cctype>

#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Foundation/Screen/ScreenNotice.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Platform/Device/Device.h"
#include "Platform/Device/Links.h"
#include "Platform/Settings.h"
#include "Platform/Storage/Preferences.h"

namespace {

constexpr char kStorePrefix[] = "market://details?id=";
constexpr int kGroup = 10;
constexpr int kGroupsPerCycle = 11;

void Click() { SoundBase::Play(&SoundBase::Click); }

void Hide(const Engine::Ref<Engine::Object>& object) {
  if (object) object->SetActive(false);
}

}  // namespace

REGISTER_COMPONENT(RatingSystem);

void RatingSystem::Describe(Engine::Schema<RatingSystem>& schema) {
  using Self = RatingSystem;
  schema.Field("Blocker", &Self::Blocker).Required();
  schema.Field("Rating", &Self::Rating).Required();
  schema.Field("MailToUs", &Self::MailToUs).Required();
  schema.Field("lvToFollow", &Self::lvToFollow);
  schema.Operation("RateNow", &Self::RateNow);
  schema.Operation("GoStore", &Self::GoStore);
  schema.Operation("RateLower", &Self::RateLower);
  schema.Operation("CloseRating", &Self::CloseRating);
  schema.Operation("CloseMailTo", &Self::CloseMailTo);
  schema.Operation("MailTo", &Self::MailTo);
}

int RatingSystem::NextRatingLevel(int lastLevel, bool closedNormally, const std::array<int, 3>& follow) {
  const int inGroup = lastLevel % kGroup;
  // `d` is the slot after the one that `lastLevel` fell on. With follow levels 3, 7 and 10, level
  // 3 gives 1, level 7 gives 2, and level 10 gives 3, which wraps to 0 below. A start from 0 gives
  // 0, so the first prompt comes at level 3.
  const int d = inGroup > 0 ? inGroup % 3 + 1 : (lastLevel > 3 ? 3 : 0);
  int i = 0;
  // Dividing by 11 keeps a full ten in the group that it ends: 10 / 11 is 0 and 20 / 11 is 1.
  int t = lastLevel / kGroupsPerCycle;
  if (closedNormally) {
    i = d;
  } else {
    // After a low rating the same slot of the next ten is used, so 7 leads to 17, where a normal
    // close leads to 10.
    i = d == 0 ? 2 : d - 1;
    if (d >= 1) ++t;
  }
  if (i >= 3) i = 0;
  const int target = kGroup * t + follow[i];
  // A wrapped slot can lie behind: from 10, closed normally, the target is 3, so ten is added and
  // the result is 13.
  return target > lastLevel ? target : target + kGroup;
}

void RatingSystem::OnStart() {
  // The flag is cleared before the other checks, so a win counts for one visit even when nothing
  // is shown.
  if (!std::exchange(ReadyToRate, false)) return;
  checkRateStore = ClientDataCache::RateStore();
  if (checkRateStore == 1) return;
  previousLv = Platform::Preferences::GetInt(kKeyLevel, 0);
  if (ShowPopUpChoose::openLevel < previousLv) return;
  const bool closedNormally = Platform::Preferences::GetInt(kKeyClosed, 1) == 1;
  const int next = NextRatingLevel(previousLv, closedNormally, lvToFollow);
  if (next > kLastLevel || ShowPopUpChoose::openLevel != next) return;
  Platform::Preferences::SetInt(kKeyLevel, next);
  // Raised ahead of the panel, so that the menu takes no taps during the delay.
  Blocker->SetActive(true);
  Engine::After(*this, kPromptDelay, [this] { ShowPrompt(); });
}

void RatingSystem::ShowPrompt() {
  Rating->SetActive(true);
  // Recorded on showing, not on an answer, so leaving without pressing a button also counts as
  // asked.
  ClientDataCache::SetRateStore(1);
}

void RatingSystem::OpenStorePage() const {
  const std::string package = Platform::Settings::Text("rating.package", Platform::Device::PackageId());
  if (!Platform::Links::Open(kStorePrefix + package)) ScreenNotice::Show("notice_store_unopened");
}

void RatingSystem::RateNow() {
  Click();
  Platform::Preferences::SetInt(kKeyClosed, 1);
  OpenStorePage();
  Hide(Rating);
  // Without this the blocker would stay, and the menu would take no more taps.
  Hide(Blocker);
  if (Platform::Device::IsNetworkReachable()) ClientDataCache::SetRateStore(1);
}

void RatingSystem::GoStore() {
  Click();
  OpenStorePage();
}

void RatingSystem::RateLower() {
  Click();
  Platform::Preferences::SetInt(kKeyClosed, 0);
  Hide(Rating);
  // The blocker stays up under the mail panel until `CloseMailTo` or `MailTo` hides it.
  MailToUs->SetActive(true);
}

void RatingSystem::CloseRating() {
  Click();
  Hide(Rating);
  Hide(Blocker);
  Platform::Preferences::SetInt(kKeyClosed, 1);
}

void RatingSystem::CloseMailTo() {
  Click();
  Hide(MailToUs);
  Hide(Blocker);
}

void RatingSystem::MailTo() {
  Click();
  const std::string address = Platform::Settings::Text("rating.mail");
  if (address.empty()) {
    ScreenNotice::Show("notice_mail_unavailable");
  } else if (!Platform::Links::Open(FeedbackMail(address))) {
    ScreenNotice::Show("notice_mail_unopened");
  }
  Hide(MailToUs);
  Hide(Blocker);
}

std::string RatingSystem::Escape(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  // `unsigned char` keeps bytes above 127 valid for `std::isalnum` and as indexes into `kHex`.
  for (const unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      escaped += static_cast<char>(c);
    } else {
      escaped += '%';
      // One digit for each half of the byte: a newline, value 10, becomes "%0A".
      escaped += kHex[c >> 4];
      escaped += kHex[c & 0xF];
    }
  }
  return escaped;
}

std::string RatingSystem::FeedbackMail(const std::string& address) {
  const std::string body = "Please enter your message here:\n\n\n\n________\n\nPlease Do Not Modify This\n\nModel: " +
                           Platform::Device::Name() + "\n\nOS: " + Platform::Device::OperatingSystem() + "\n\n________";
  return "mailto:" + address + "?subject=" + Escape("Veldra FEEDBACK") + "&body=" + Escape(body);
}
