#include "Game/Menu/Effects/AnimMoneyUICtrl.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Time/Tweens.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Menu/Effects/FlightLayer.h"
#include "Game/Menu/Effects/PoolSpawnMoney.h"

REGISTER_COMPONENT(AnimMoneyUICtrl);

void AnimMoneyUICtrl::Describe(Engine::Schema<AnimMoneyUICtrl>& schema) {
  using Self = AnimMoneyUICtrl;
  schema.Field("target", &Self::target);
  schema.Field("targetName", &Self::targetName);
  schema.Field("animUI", &Self::animUI).Required();
  schema.Field("speedBase", &Self::speedBase);
  schema.Field("delayAnimUI", &Self::delayAnimUI);
  schema.Field("usePool", &Self::usePool);
  schema.Operation("RunAnim", &Self::RunAnim);
  schema.Operation("RunDifferAnim", &Self::RunDifferAnim);
}

void AnimMoneyUICtrl::OnWake() {
  if (!currentPoolT) currentPoolT = Engine::Ref<Engine::Object>(&Owner());
}

bool AnimMoneyUICtrl::FindTarget() {
  if (target) return true;
  const auto money = PoolSpawnMoney::Instance();
  const auto found = money ? money->parrentRootCanvas->Find(targetName) : Engine::Ref<Engine::Object>();
  if (found) target = Engine::Ref<Engine::RectTransform>(&Engine::RectTransform::Of(*found));
  return static_cast<bool>(target);
}

void AnimMoneyUICtrl::RunAnim() {
  if (FindTarget()) Run(FlyInTurn());
}

void AnimMoneyUICtrl::RunDifferAnim() {
  if (!FindTarget()) return;
  for (const auto& icon : animUI) Fly(icon, false);
}

Engine::Routine AnimMoneyUICtrl::FlyInTurn() {
  for (const auto& icon : animUI) {
    Fly(icon, true);
    co_await Engine::Seconds(delayAnimUI);
  }
}

void AnimMoneyUICtrl::Fly(Engine::Ref<Engine::RectTransform> icon, bool punch) {
  const Engine::Vec2 position = icon->AnchoredPosition();
  const Engine::Vec2 min = icon->AnchorMin();
  const Engine::Vec2 max = icon->AnchorMax();
  icon->Owner().SetActive(true);
  // The icons leave the group, so that it may go back to its pool while some are still on the way, and so that no mask
  // of a list clips them. They fly by world position, as their layer need not span the picture as the counters' does.
  Engine::DelayedCall(this, kTakeOff, [this, icon, punch, position, min, max] {
    if (const Engine::Ref<Engine::Object> layer = FlightLayerOf()) icon->SetParent(layer);
    const Engine::Ref<Engine::Object> flier(&icon->Owner());
    Engine::Tweens::Move(flier, target->Owner().Position(), speedBase).OnComplete(this, [=, this] {
      Land(icon, punch, position, min, max);
    });
  }).InRealTime();
}

Engine::Ref<Engine::Object> AnimMoneyUICtrl::FlightLayerOf() const {
  // A popup closed since the coins came out leaves them to fly on over the menu.
  if (const auto popup = Owner().GetInParents<FlightLayer>(); popup && popup->layer->IsActiveInHierarchy())
    return popup->layer;
  const auto money = PoolSpawnMoney::Instance();
  return money ? money->parrentRootCanvas : Engine::Ref<Engine::Object>();
}

void AnimMoneyUICtrl::Land(Engine::Ref<Engine::RectTransform> icon, bool punch, Engine::Vec2 position, Engine::Vec2 min,
                           Engine::Vec2 max) {
  if (punch) PunchCounter();
  icon->SetParent(currentPoolT, Engine::Keep::Local);
  icon->SetAnchor({min, max});
  icon->SetAnchoredPosition(position);
  icon->Owner().SetActive(false);
  icon->Owner().SetLocalScale(1);
  if (!usePool) return;
  // The first icon home parks the whole group; the later ones find it parked already.
  if (const auto money = PoolSpawnMoney::Instance()) money->DespawnUI(Engine::Ref<Engine::Object>(&Owner()));
}

void AnimMoneyUICtrl::PunchCounter() const {
  const auto money = PoolSpawnMoney::Instance();
  if (!money) return;
  const std::string& name = target->Owner().Name();
  if (name == money->nameTargetGem) {
    money->ScaleGemUI();
  } else if (name == money->nameTargetStar) {
    money->ScaleStarUI();
  } else {
    money->ScaleDogtagUI();
  }
}
