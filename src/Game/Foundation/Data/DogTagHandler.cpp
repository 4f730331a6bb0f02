/*
 * Counts the dog tags and gives them back while there are fewer than 100. In play OnUpdate pays
 * one per interval; for time away, leaving stores the moment and RegainForTimeAway pays the whole
 * intervals since. Both go through Regain, which holds the ceiling and moves the stored moment on.
 */
#include "Game/Foundation/Data/DogTagHandler.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "Engine/Scene/Describe.h"
#include "Engine/Time/Clock.h"
#include "Game/Foundation/Saves/AntiCheat.h"
#include "Game/Foundation/Saves/ExtendConstKey.h"
#include "Platform/Storage/SaveStore.h"

namespace SaveStore = Platform::SaveStore;

namespace {

/// The moment up to which dog tags have been paid.
std::optional<Engine::DateTime> SavedTime() {
  return Engine::DateTime::Parse(SaveStore::Load<std::string>(DogTagHandler::KEY_GAIN_DOG_TAG));
}

}  // namespace

REGISTER_COMPONENT(DogTagHandler);

void DogTagHandler::Describe(Engine::Schema<DogTagHandler>& schema) {
  schema.Field("numberSecondGainingOneDogTag", &DogTagHandler::numberSecondGainingOneDogTag);
  schema.Field("starterInitialDogTag", &DogTagHandler::starterInitialDogTag);
  schema.Field("DogTagPerPlayCampaign", &DogTagHandler::perPlayCampaign_);
  schema.Field("DogTagPerPlayEndless", &DogTagHandler::perPlayEndless_);
  schema.Field("DogTagPerPlayIntercept", &DogTagHandler::perPlayIntercept_);
  schema.Operation("AddDogTag", &DogTagHandler::AddDogTag);
  schema.Operation("MinusDogTag", &DogTagHandler::MinusDogTag);
  schema.Operation("SetDogTag", &DogTagHandler::SetDogTag);
  schema.Operation("ResetDogTag", &DogTagHandler::ResetDogTag);
  schema.Operation("SaveDogTag", &DogTagHandler::SaveDogTag);
}

void DogTagHandler::AddDogTag(int amount) {
  // Summed in 64 bits, so a large gift stops at the int maximum instead of overflowing.
  count_ = static_cast<int>(std::min<int64_t>(int64_t{count_} + amount, std::numeric_limits<int>::max()));
  // At 100 or more nothing regains, so the old moment is dropped. Kept, it would later pay for
  // time spent at the ceiling.
  if (!IsRegaining()) SaveStore::Delete(KEY_GAIN_DOG_TAG);
  OnDogTagChangedSuccess.Raise(amount);
  SaveDogTag();
}

void DogTagHandler::MinusDogTag(int amount) {
  if (!DogTagAvailableForPlay(amount)) {
    OnDogTagChangedFailed.Raise();
    return;
  }
  count_ -= amount;
  // The amount spent is raised as a positive number, just as AddDogTag raises the amount gained.
  OnDogTagChangedSuccess.Raise(amount);
  SaveDogTag();
}

void DogTagHandler::SetDogTag(int value) {
  if (value < 0) return;
  count_ = value;
  SaveDogTag();
}

void DogTagHandler::ResetDogTag() { SetDogTag(MAX_DOGTAG_TO_GAINING); }

void DogTagHandler::SaveDogTag() const { AntiCheat::SetInt(KEY_LOAD_DOG_TAG, count_); }

// A new player starts with 250 by default, above the ceiling, so regaining begins only once the
// count drops below 100.
void DogTagHandler::OnWake() { count_ = AntiCheat::GetInt(KEY_LOAD_DOG_TAG, starterInitialDogTag); }

void DogTagHandler::OnStart() {
  if (!IsRegaining()) return;
  // Every player is topped up once, at the first start that finds them short.
  if (!SaveStore::Exists(ExtendConstKey::RECOVERY_DOGTAG_FIXER)) {
    ResetDogTag();
    // The marker is written only after a top-up, so a player who starts with 100 or more keeps the
    // right to it.
    SaveStore::Save(ExtendConstKey::RECOVERY_DOGTAG_FIXER, 1);
  }
  RegainForTimeAway();
}

void DogTagHandler::OnUpdate() {
  if (!IsRegaining()) return;
  timer += Engine::Time::Delta();
  if (timer < static_cast<float>(numberSecondGainingOneDogTag)) return;
  Regain(1);
  // Time beyond the interval is discarded, so a frame pays at most one dog tag.
  timer = 0;
  OnDogTagChangedSuccess.Raise(1);
}

void DogTagHandler::OnApplicationPause(bool paused) {
  if (paused) {
    SaveOnLeaving();
  } else {
    RegainForTimeAway();
  }
}

void DogTagHandler::OnApplicationQuit() { SaveOnLeaving(); }

void DogTagHandler::OnDestroy() { SaveOnLeaving(); }

void DogTagHandler::Regain(int amount) {
  // Adds no more than the gap: 98 and a gain of 5 make 100.
  if (IsRegaining()) count_ += std::min(amount, MAX_DOGTAG_TO_GAINING - count_);
  // The saved time moves on before the count is saved, so that no interval is paid twice, even after a kill.
  if (!IsRegaining()) {
    SaveStore::Delete(KEY_GAIN_DOG_TAG);
  } else if (const auto paidUntil = SavedTime()) {
    // The seconds are added in UTC, so a change to or from summer time does not shift the
    // interval.
    SaveStore::Save(KEY_GAIN_DOG_TAG, paidUntil->ToUtc().AddSeconds(amount * numberSecondGainingOneDogTag).ToLocal());
  }
  SaveDogTag();
}

void DogTagHandler::RegainForTimeAway() {
  const std::optional<Engine::DateTime> paidUntil = SavedTime();
  if (!paidUntil) return;
  Engine::Log::Info(paidUntil->ToRoundTrip());

  const int elapsed = (Engine::Clock::UtcNow() - paidUntil->ToUtc()).WholeSeconds();
  // A clock set back gives a negative span, which pays nothing and leaves the stored moment as it
  // is.
  if (elapsed <= 0) return;
  // Rounds down: 400 seconds at 180 give 2, and Regain moves the moment on by 360, leaving 40. The
  // lower bound of 1 avoids a division by zero, as the interval can be set through the schema.
  const int gained = elapsed / std::max(numberSecondGainingOneDogTag, 1);
  Engine::Log::Info(fmt::format("Amount dogtag in background to add: {}", gained));
  Regain(gained);
}

void DogTagHandler::SaveOnLeaving() const {
  if (IsRegaining()) SaveStore::Save(KEY_GAIN_DOG_TAG, Engine::Clock::Now());
  SaveDogTag();
}
