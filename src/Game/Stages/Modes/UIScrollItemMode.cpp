/*
 * Lays a page's milestones out along its bar and slides the page by its anchored position. OnWake
 * has to come first: it records the bar's width, by which SetContent places the markers, and the
 * page's home, from which the manager plans its slides. SetUpMovement stores the axis, duration
 * and ease that the shorter moves use. Paying or marking a reward is passed on to the
 * ItemModeReward at the same index.
 */
#include "Game/Stages/Modes/UIScrollItemMode.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Time/Tweens.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTweens.h"
#include "Game/Foundation/Helper.h"
#include "Game/Stages/Modes/ItemModeReward.h"

namespace {

constexpr int kDecimals = 3;

// Leaves the tween without a callback when the action is empty, as it is when a caller omits it.
void EndWith(Engine::Tween tween, Engine::Component& owner, std::function<void()> actionEnd) {
  if (actionEnd) tween.OnComplete(&owner, std::move(actionEnd));
}

}  // namespace

REGISTER_COMPONENT(UIScrollItemMode);

void UIScrollItemMode::Describe(Engine::Schema<UIScrollItemMode>& schema) {
  schema.Field("rewards", &UIScrollItemMode::rewards).Required();
  schema.Field("itsParent", &UIScrollItemMode::itsParent).Required();
  schema.Field("milestoneTrans", &UIScrollItemMode::milestoneTrans);
  schema.Field("milestoneTexts", &UIScrollItemMode::milestoneTexts).Required();
}

void UIScrollItemMode::OnWake() {
  ThisTrans = &Engine::RectTransform::Of(Owner());
  _uiProgressLength = itsParent->Size().x;
  _originPosition = ThisTrans->AnchoredPosition();
}

void UIScrollItemMode::SetContent(const std::vector<int>& rewardValues, const std::vector<int>& milestones,
                                  int starter) {
  const size_t count = milestones.size();
  // Also keeps front() and back() below from running on an empty list.
  if (count == 0 || rewardValues.size() != count || rewards.size() != count || milestoneTexts.size() != count) return;
  minMilestone_ = milestones.front();
  maxMilestone_ = milestones.back();
  // The bar runs from `starter` to the last milestone. On a bar 600 wide that runs from 100 to
  // 300, the marker of 150 sits at 600 * 50 / 200 = 150.
  const float span = static_cast<float>(maxMilestone_ - starter);
  for (size_t i = 0; i < count; ++i) {
    rewards[i]->SetContent(rewardValues[i]);
    milestoneTexts[i]->SetText(Helper::GetValueMinified(milestones[i], true, kDecimals, true));
    if (i + 1 < count && i < milestoneTrans.size())
      milestoneTrans[i]->SetLocalPosition({_uiProgressLength * static_cast<float>(milestones[i] - starter) / span, 0});
  }
}

// An index outside the page's rewards throws from at(), here and in the next two methods.
void UIScrollItemMode::SetTriggerRewardAt(int index) { rewards.at(index)->TriggerReward(); }
bool UIScrollItemMode::IsTriggeredAt(int index) const { return rewards.at(index)->IsRewarded(); }
void UIScrollItemMode::SetRewarded(int index) { rewards.at(index)->SetRewarded(); }

// Homes are anchored positions, so the slides move the anchored position too.
void UIScrollItemMode::SetUpMovement(ScrollType type, float duration, Engine::Ease ease) {
  _type = type;
  _duration = duration;
  _ease = ease;
}

void UIScrollItemMode::SetPosition(float x, float y) { ThisTrans->SetAnchoredPosition({x, y}); }

void UIScrollItemMode::Move(float x, float y, std::function<void()> actionEnd) {
  // The single-axis types ignore the other coordinate, so a caller can pass a whole point whatever
  // the type is.
  switch (_type) {
    case ScrollType::PointAxis:
      return Move(x, y, _duration, _ease, std::move(actionEnd));
    case ScrollType::YAxis:
      return MoveY(y, std::move(actionEnd));
    case ScrollType::XAxis:
      return MoveX(x, std::move(actionEnd));
  }
}

void UIScrollItemMode::MoveX(float x, std::function<void()> actionEnd) {
  EndWith(Engine::Tweens::AnchoredMoveX(ThisTrans, x, _duration).Eased(_ease), *this, std::move(actionEnd));
}

void UIScrollItemMode::MoveY(float y, std::function<void()> actionEnd) {
  EndWith(Engine::Tweens::AnchoredMoveY(ThisTrans, y, _duration).Eased(_ease), *this, std::move(actionEnd));
}

void UIScrollItemMode::Move(float x, float y, float duration, Engine::Ease ease, std::function<void()> actionEnd) {
  EndWith(Engine::Tweens::AnchoredMove(ThisTrans, {x, y}, duration).Eased(ease), *this, std::move(actionEnd));
}
