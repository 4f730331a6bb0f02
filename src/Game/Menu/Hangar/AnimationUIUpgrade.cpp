/*
 * Turns the home page into the hangar view and back. OnStart records the places, parents and
 * sibling indices of the moved parts in home_, so it has to run before the first show. Showing
 * moves the aircraft and the hangar block under the view, then slides the parts to their targets
 * or sets them there at once. Hiding stops what still runs, restores the parents and indices, and
 * slides the parts home. Callbacks that arrive late during an entry check shown_ to learn whether
 * the view is still open.
 */
#include "Game/Menu/Hangar/AnimationUIUpgrade.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Time/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiTweens.h"
#include "Game/Menu/Hangar/StepBarSelectPlane.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Menu/Popups/KivPopupStack.h"
#include "Game/Menu/ShowPopUpChoose.h"

using Engine::Ease;
using Engine::Vec2;

namespace {

// The length of one phase. An animated entry has two, one after the other, so it takes a full
// second.
constexpr float kSeconds = 0.5f;
// From this many open popups on, moves take no time: with 1 open a phase lasts half a second, with
// 2 it lasts 0.
constexpr int kStackedPopups = 2;
constexpr float kQuestAway = 600;
// The spacers stand at -240 and 240 on the home page and at -480 and 480 in the view; the left one
// takes the negated value.
constexpr float kSpacerIn = 480;
constexpr float kSpacerHome = 240;
constexpr float kMiddleRise = 400;
constexpr Vec2 kMiddleScale{0.8f, 0.8f};
constexpr float kPlayDrop = 500;

// Having no popup stack counts as having no popup open, so the moves stay animated.
int OpenPopups() {
  const auto stack = KivPopupStack::Instance();
  return stack ? stack->OpenCount() : 0;
}

}  // namespace

REGISTER_COMPONENT(AnimationUIUpgrade);

void AnimationUIUpgrade::Describe(Engine::Schema<AnimationUIUpgrade>& schema) {
  using Self = AnimationUIUpgrade;
  schema.Field("view", &Self::view).Required();
  schema.Field("selectplane_upgrade", &Self::selectplane_upgrade).Required();
  schema.Field("planeName", &Self::planeName).Required();
  schema.Field("focusPlaneImage", &Self::focusPlaneImage);
  schema.Field("spaceMiddle", &Self::spaceMiddle).Required();
  schema.Field("BarMiddle_new", &Self::BarMiddle_new).Required();
  schema.Field("NewBottom_new", &Self::NewBottom_new).Required();
  schema.Field("BarQuest_StarChest", &Self::BarQuest_StarChest).Required();
  schema.Field("SpaceButtonPlay", &Self::SpaceButtonPlay).Required();
  schema.Field("RoadLight", &Self::RoadLight);
  schema.Field("lockScreen", &Self::lockScreen).Required();
  schema.Field("imageBtnWingmanButtons", &Self::imageBtnWingmanButtons);
  schema.Field("selectPlaneGroup", &Self::selectPlaneGroup);
  schema.Operation("OnShowAnimationUIUpgrade", &Self::OnShowAnimationUIUpgrade);
  schema.Operation("OnHideAnimationUIUpgrade", &Self::OnHideAnimationUIUpgrade);
}

void AnimationUIUpgrade::OnStart() {
  home_.blockPosition = selectplane_upgrade->AnchoredPosition();
  home_.blockParent = selectplane_upgrade->Owner().Parent();
  home_.blockIndex = selectplane_upgrade->Owner().SiblingIndex();
  home_.middlePosition = BarMiddle_new->AnchoredPosition();
  home_.middleScale = BarMiddle_new->Owner().LocalScale();
  home_.middleParent = BarMiddle_new->Owner().Parent();
  home_.middleIndex = BarMiddle_new->Owner().SiblingIndex();
  home_.bottomY = NewBottom_new->AnchoredPosition().y;
  home_.playY = SpaceButtonPlay->AnchoredPosition().y;
  home_.questPosition = BarQuest_StarChest.at(0)->AnchoredPosition();
  // Two of the bar's own heights below its home: a bar 200 high at y 100 goes to -300. It is
  // worked out here, while the bar is still at rest.
  home_.bottomTarget = NewBottom_new->AnchoredPosition() - Vec2(0, 2 * NewBottom_new->Size().y);
  home_.playTarget = {NewBottom_new->AnchoredPosition().x, home_.playY - kPlayDrop};
  // The view starts closed, and its buttons must not catch touches until it is shown.
  TakeTouches(false);
}

float AnimationUIUpgrade::EntrySeconds() const {
  // Straight back from a battle, or over another popup, the view is simply there.
  return !ShowPopUpChoose::checkGoUIUpgrade && OpenPopups() < kStackedPopups ? kSeconds : 0;
}

// Unlike the entry, the way back does not ask about a return from battle; only stacked popups cut
// it short.
float AnimationUIUpgrade::ExitSeconds() const { return OpenPopups() < kStackedPopups ? kSeconds : 0; }

Vec2 AnimationUIUpgrade::BlockTarget() const {
  // The top canvas, "CanvasSelect", whatever the block is under at the moment.
  Engine::Ref<Engine::Object> canvas = Owner().Parent();
  while (canvas && canvas->Parent() && canvas->Parent()->Get<Engine::RectTransform>()) canvas = canvas->Parent();
  const float canvasHeight = canvas ? Engine::RectTransform::Of(*canvas).Size().y : 0;
  // With anchor and pivot in the middle, this rests the block's bottom edge on the canvas's: a
  // canvas 1920 high and a block 600 high give -660. The sizes are read at each call, so the
  // target follows the canvas as it is then.
  return {home_.blockPosition.x, -(canvasHeight - selectplane_upgrade->Size().y) / 2};
}

// Keeps the back key and the lock screen in step: both change now, and both are released by the
// same delayed call. The time given must cover the whole move, or the player could act on parts
// still under way.
void AnimationUIUpgrade::LockFor(float seconds) {
  KivManager::Instance()->EscIsBack = false;
  lockScreen->SetActive(true);
  lockScreen->BringToFront();  // over the aircraft and the hangar, which have just joined the view
  // Captured on its own, so that the callback uses no member of this object.
  const Engine::Ref<Engine::Object> lock = lockScreen;
  Engine::DelayedCall(this, seconds, [lock] {
    // The manager is looked up afresh, since it may be gone when the time is up.
    if (const auto menu = KivManager::Instance()) menu->EscIsBack = true;
    lock->SetActive(false);
  });
}

void AnimationUIUpgrade::TakeTouches(bool taken) {
  for (const Engine::Ref<Engine::Image>& image : imageBtnWingmanButtons) image->raycastTarget = taken;
  if (selectPlaneGroup) selectPlaneGroup->blocksRaycasts = taken;
}

void AnimationUIUpgrade::EnterAnimated(float t) {
  if (RoadLight) RoadLight->SetActive(true);
  namespace Tweens = Engine::Tweens;
  // The first phase: the quest bar and the star chest leave to either side. The second phase hangs
  // on the completion of the chest's tween, so the other parts move only when the sides are clear.
  Tweens::AnchoredMoveX(BarQuest_StarChest.at(0), -kQuestAway, t).Eased(Ease::InBack);
  Tweens::AnchoredMoveX(BarQuest_StarChest.at(1), kQuestAway, t).Eased(Ease::InBack).OnComplete(this, [this, t] {
    // The view may have been closed during the first phase, and the second would then work against
    // the way back.
    if (!shown_) return;
    Tweens::AnchoredMoveX(spaceMiddle.at(0), -kSpacerIn, t);
    Tweens::AnchoredMoveX(spaceMiddle.at(1), kSpacerIn, t);
    Tweens::AnchoredMove(selectplane_upgrade, BlockTarget(), t);
    Tweens::AnchoredMoveY(BarMiddle_new, kMiddleRise, t);
    Tweens::Scale(BarMiddle_new->Owner(), kMiddleScale, t);
    Tweens::AnchoredMoveY(NewBottom_new, home_.bottomTarget.y, t);
    Tweens::AnchoredMoveY(SpaceButtonPlay, home_.playTarget.y, t);
  });
}

// Reaches the end state of EnterAnimated without tweens. Both use the same constants and targets,
// so a part added to one belongs in the other too.
void AnimationUIUpgrade::EnterAtOnce() {
  if (RoadLight) RoadLight->SetActive(true);
  BarQuest_StarChest.at(0)->SetAnchoredPosition({-kQuestAway, 0});
  BarQuest_StarChest.at(1)->SetAnchoredPosition({kQuestAway, 0});
  spaceMiddle.at(0)->SetAnchoredPosition({-kSpacerIn, 0});
  spaceMiddle.at(1)->SetAnchoredPosition({kSpacerIn, 0});
  selectplane_upgrade->SetAnchoredPosition(BlockTarget());
  BarMiddle_new->SetAnchoredPosition({0, kMiddleRise});
  BarMiddle_new->Owner().SetLocalScale(kMiddleScale);
  NewBottom_new->SetAnchoredPosition(home_.bottomTarget);
  SpaceButtonPlay->SetAnchoredPosition(home_.playTarget);
}

void AnimationUIUpgrade::OnShowAnimationUIUpgrade() {
  shown_ = true;
  const float t = EntrySeconds();
  // Anchored positions are relative to the parent, so the parents change before any position is
  // set or tween is started.
  BarMiddle_new->SetParent(view);
  selectplane_upgrade->SetParent(view);
  if (t > 0) {
    EnterAnimated(t);
  } else {
    EnterAtOnce();
  }
  TakeTouches(true);
  // Twice the phase, to cover both: 2 * 0.5 locks for one second.
  LockFor(2 * t);
  // The play button is switched off only after it has slid away. The check of shown_ keeps a view
  // that was closed within that time from losing the button on the home page.
  Engine::DelayedCall(this, 2 * t, [this] {
    if (shown_) SpaceButtonPlay->Owner().SetActive(false);
  });
  planeName->SetActive(true);
  if (focusPlaneImage) focusPlaneImage->SetEnabled(false);
}

void AnimationUIUpgrade::OnHideAnimationUIUpgrade() {
  // Cleared before anything else, so that entry callbacks still waiting find the view closed and
  // do nothing.
  shown_ = false;
  namespace Tweens = Engine::Tweens;
  // An entry still under way would go on over the way back.
  for (const auto& moved : {selectplane_upgrade, BarMiddle_new, NewBottom_new, SpaceButtonPlay, spaceMiddle.at(0),
                            spaceMiddle.at(1), BarQuest_StarChest.at(0), BarQuest_StarChest.at(1)}) {
    Tweens::KillOn(&moved->Owner());
  }
  const float t = ExitSeconds();
  // Back to their places among their siblings too. The aircraft comes before the hangar block on the home page, so
  // putting it back first lets each index count the siblings that it counted when it was taken.
  BarMiddle_new->SetParent(home_.middleParent);
  BarMiddle_new->Owner().SetSiblingIndex(home_.middleIndex);
  selectplane_upgrade->SetParent(home_.blockParent);
  selectplane_upgrade->Owner().SetSiblingIndex(home_.blockIndex);

  // Started after the parents are restored, because the positions in home_ were measured under
  // them.
  Tweens::AnchoredMove(selectplane_upgrade, home_.blockPosition, t);
  Tweens::AnchoredMove(BarMiddle_new, home_.middlePosition, t);
  Tweens::Scale(BarMiddle_new->Owner(), home_.middleScale, t);
  Tweens::AnchoredMoveX(spaceMiddle.at(0), -kSpacerHome, t);
  // The way back runs in the reverse order of the entry: the spacers close first, and their
  // completion lets the quest bar and the star chest in again.
  Tweens::AnchoredMoveX(spaceMiddle.at(1), kSpacerHome, t).OnComplete(this, [this, t] {
    const Vec2 quest = home_.questPosition;
    Tweens::AnchoredMove(BarQuest_StarChest.at(0), quest, t).Eased(Ease::OutBack);
    // The star chest mirrors the quest bar across the middle. Its height is the quest bar's: negating that too would
    // lift a bar that is not centred on its anchor off the page.
    Tweens::AnchoredMove(BarQuest_StarChest.at(1), {-quest.x, quest.y}, t).Eased(Ease::OutBack);
    if (RoadLight) RoadLight->SetActive(false);
  });
  Tweens::AnchoredMoveY(NewBottom_new, home_.bottomY, t);
  Tweens::AnchoredMoveY(SpaceButtonPlay, home_.playY, t);

  TakeTouches(false);
  planeName->SetActive(false);
  if (focusPlaneImage) focusPlaneImage->SetEnabled(true);
  // The entry may have switched the button off, and it has to be active to be seen sliding up
  // again.
  SpaceButtonPlay->Owner().SetActive(true);

  const auto list = StepBarSelectPlane::Instance();
  list->ReturnToSavePlane();
  list->CheckNotify();
}
