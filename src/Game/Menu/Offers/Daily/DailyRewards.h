#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Popup;
}  // namespace Engine

/// The calendar of daily rewards: once initialised it offers one small reward a day in its popup.
class DailyRewards : public Engine::Component {
 public:
  static void Describe(Engine::Schema<DailyRewards>& schema);

  static constexpr char kLastClaimKey[] = "DailyRewardLastClaim";

  /// The reward has been claimed and its popup has closed.
  static inline Engine::Event<> OnClaimDone;

  /// Opens the popup unless today's reward has been claimed.
  void Init();
  void Claim();
  bool ClaimedToday() const;

  Engine::Ref<Engine::Popup> popup;
  int gems = 5;

 protected:
  void OnWake() override;

 private:
  void PopupClosed();

  bool claimed_ = false;
};
