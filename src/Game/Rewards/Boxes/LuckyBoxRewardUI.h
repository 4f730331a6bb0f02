#pragma once

#include <functional>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Rewards/Boxes/LuckyBoxData.h"

namespace Engine {
class Image;
class Text;
class Button;
}  // namespace Engine

class TimerLuckyBoxInterface;

/// One reward shown in the box's reward popup.
class LuckyBoxShowRewardUIChild : public Engine::Component {
 public:
  static void Describe(Engine::Schema<LuckyBoxShowRewardUIChild>& schema);

  Engine::Ref<Engine::Image> icon;
  Engine::Ref<Engine::Text> value;
};

/// The popup that a lucky box opens into: it rolls one reward from the box's list and pays it before the claim button
/// shows, so a reward once paid stays paid.
class LuckyBoxRewardUI : public Engine::Component {
 public:
  /// 0 the normal box, 1 the epic box: set by whoever opens one.
  static inline int keyOpenLuckyBox = 0;

  static void Describe(Engine::Schema<LuckyBoxRewardUI>& schema);

  void AutoSelectLuckyBox();
  void ReceivedRewardNormalBox() { Run(Roll(0)); }
  void ReceivedRewardEpicBox() { Run(Roll(1)); }
  void DefaultState();
  void OnClickSkipReward();
  void OnClickClaimReward();

  /// Pays one reward; crafts go to aircraft kind index / 2 + 6.
  static void RewardPlayer(LuckyBoxType type, int amount, int index);
  /// What opening the box costs (a ticket, or the ads watched towards a free box), paid in the frame that pays the
  /// prize, seconds after the tap: a game ended while the box opens keeps what it would have cost.
  static void HoldCost(std::function<void()> cost) { heldCost_ = std::move(cost); }

  LuckyBoxData data;
  Engine::Ref<Engine::Object> panelShowAll;
  std::vector<Engine::Ref<LuckyBoxShowRewardUIChild>> listUI;
  Engine::Ref<Engine::Button> btnClaim;
  Engine::Ref<TimerLuckyBoxInterface> _interface;
  int _rewardCount = 0;

 protected:
  void OnWake() override;
  /// A box left unopened with its screen costs nothing.
  void OnDestroy() override { heldCost_ = nullptr; }

 private:
  Engine::Routine Roll(int box);
  void Give(const UnstableRewardItem& row, int index);

  static inline std::function<void()> heldCost_;
};
