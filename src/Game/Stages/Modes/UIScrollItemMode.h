#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Time/Ease.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine
class ItemModeReward;

/// How a milestone track's pages slide.
enum class ScrollType { XAxis, YAxis, PointAxis };

/// One page of a milestone track: its rewards, and the markers of its milestones along the bar. Two of them take turns.
class UIScrollItemMode : public Engine::Component {
 public:
  static void Describe(Engine::Schema<UIScrollItemMode>& schema);

  /// Lays out a page whose bar begins at `starter`. Nothing changes unless the arrays fit the page's rewards.
  void SetContent(const std::vector<int>& rewardValues, const std::vector<int>& milestones, int starter);
  void SetTriggerRewardAt(int index);
  bool IsTriggeredAt(int index) const;
  void SetRewarded(int index);

  void SetUpMovement(ScrollType type, float duration, Engine::Ease ease);
  Engine::Vec2 GetOriginPosition() const { return _originPosition; }
  /// Places it by its anchored position.
  void SetPosition(float x, float y);
  /// Slides along its axis, or to the point.
  void Move(float x, float y, std::function<void()> actionEnd = {});
  void MoveX(float x, std::function<void()> actionEnd = {});
  void MoveY(float y, std::function<void()> actionEnd = {});
  void Move(float x, float y, float duration, Engine::Ease ease, std::function<void()> actionEnd = {});

  int MinMilestone() const { return minMilestone_; }
  int MaxMilestone() const { return maxMilestone_; }

  Engine::Ref<Engine::RectTransform> ThisTrans;
  std::vector<Engine::Ref<ItemModeReward>> rewards;
  /// The bar, whose width the milestones divide.
  Engine::Ref<Engine::RectTransform> itsParent;
  /// All but the last milestone's, which sits at the bar's end.
  std::vector<Engine::Ref<Engine::Object>> milestoneTrans;
  std::vector<Engine::Ref<Engine::Text>> milestoneTexts;

 protected:
  void OnWake() override;

 private:
  Engine::Vec2 _originPosition{};
  float _uiProgressLength = 0;
  float _duration = 0.5f;
  Engine::Ease _ease = Engine::Ease::Linear;
  ScrollType _type = ScrollType::XAxis;
  int minMilestone_ = 0;
  int maxMilestone_ = 0;
};
