#pragma once

#include <array>
#include <string>

#include "Engine/Scene/Component.h"

/// After a won campaign level, now and then, asks the player to rate the game in the store, and offers a feedback mail
/// to one who would rate it low. It asks at most once per installation.
class RatingSystem : public Engine::Component {
 public:
  static constexpr char kKeyLevel[] = "LvRate";
  static constexpr char kKeyClosed[] = "CloseTheRate";
  static constexpr float kPromptDelay = 0.5f;
  static constexpr int kLastLevel = 50;

  /// Set by the end screen: the battle was won. The next menu visit consumes it.
  static inline bool ReadyToRate = false;

  static void Describe(Engine::Schema<RatingSystem>& schema);

  /// The level at which the prompt next shows, from the level it was last scheduled at and how it was closed.
  static int NextRatingLevel(int lastLevel, bool closedNormally, const std::array<int, 3>& lvToFollow);
  /// "mailto:" with the subject and the body that tell us the device.
  static std::string FeedbackMail(const std::string& address);
  /// Percent-escapes all but letters, digits and "-._~"; a blank is "%20".
  static std::string Escape(const std::string& text);

  void RateNow();
  void GoStore();
  void RateLower();
  void CloseRating();
  void CloseMailTo();
  void MailTo();

  Engine::Ref<Engine::Object> Blocker;
  Engine::Ref<Engine::Object> Rating;
  Engine::Ref<Engine::Object> MailToUs;
  int checkRateStore = 0;
  int previousLv = 0;
  std::array<int, 3> lvToFollow = {3, 7, 10};

 protected:
  void OnStart() override;

 private:
  void OpenStorePage() const;
  void ShowPrompt();
};
