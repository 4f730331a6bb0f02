#pragma once

#include <string_view>

#include "Game/Foundation/Singletons/PersistentSingleton.h"

/// Play energy. Below a ceiling dog tags come back by themselves, during play and for the time spent away.
class DogTagHandler : public PersistentSingleton<DogTagHandler> {
 public:
  static constexpr int MAX_DOGTAG_TO_GAINING = 100;
  static constexpr std::string_view KEY_LOAD_DOG_TAG = "KeyDogTag";
  static constexpr std::string_view KEY_GAIN_DOG_TAG = "LastTimeGaining";

  /// Carries the amount added or spent.
  static inline Engine::Event<int> OnDogTagChangedSuccess;
  static inline Engine::Event<> OnDogTagChangedFailed;

  static void Describe(Engine::Schema<DogTagHandler>& schema);

  int NumberOfDogTag() const { return count_; }
  int DogTagPerPlayCampaign() const { return perPlayCampaign_; }
  int DogTagPerPlayEndless() const { return perPlayEndless_; }
  int DogTagPerPlayIntercept() const { return perPlayIntercept_; }
  bool DogTagAvailableForPlay(int threshold) const { return count_ >= threshold; }

  /// May go above the ceiling.
  void AddDogTag(int amount);
  void MinusDogTag(int amount);
  // These two raise no event.
  void SetDogTag(int value);
  void ResetDogTag();
  void SaveDogTag() const;

  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  int numberSecondGainingOneDogTag = 180;
  int starterInitialDogTag = 250;
  /// Seconds played toward the next dog tag.
  float timer = 0;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnUpdate() override;

  bool IsRegaining() const { return count_ < MAX_DOGTAG_TO_GAINING; }
  void Regain(int amount);
  void RegainForTimeAway();
  void SaveOnLeaving() const;

  int count_ = 0;
  int perPlayCampaign_ = 5;
  int perPlayEndless_ = 5;
  int perPlayIntercept_ = 5;
};
