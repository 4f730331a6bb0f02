#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Game/Foundation/Singletons/CrvSingleton.h"

namespace Engine {
class Text;
class Button;
}  // namespace Engine

/// The hourly reward's popup: its countdown, and its claim and reset buttons. A claim pays the gold that the content
/// sets for that button, and only while the reward is due.
class TimeRewardInterFace : public Corvane::CrvSingleton<TimeRewardInterFace> {
 public:
  static void Describe(Engine::Schema<TimeRewardInterFace>& schema);

  std::function<void()> OnClickReward(int index);
  void ClaimReward(int index);
  void OnResetClick();
  void OnInitialize(bool error, const std::string& errorMessage);
  void OnCanClaim() {}

  Engine::Ref<Engine::Text> textInfo;
  /// Gold by claim index.
  std::vector<int> prizeGold;
  /// Usable only while the reward is due.
  Engine::Ref<Engine::Button> claimButton;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnUpdate() override;
};
