/*
 * Turns a pull of the lever or a free spin into one run of the wheel, and keeps the popup locked
 * until the wheel has settled. TicketWheel and OnRewardedCompleted decide whether a spin may
 * start, RunWheel starts it, and WheelStop undoes the locks. The flag runWheel spans that time:
 * while it is set, neither path starts another spin and ClosePopupLuckySpin does nothing. A ticket
 * spin marks its ticket as held, and SpendHeldTicket charges it later. The free spin follows the
 * events of TimerLuckyWheelFree, which also reach the popup while it is disabled.
 */
#include "Game/Rewards/Wheel/TimerLuckyWheelFreeInterface.h"

#include <cmath>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Time/Task.h"
#include "Engine/Time/Tweens.h"
#include "Engine/UI/PrizeWheel.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Game/Analytics/FirebaseLogger.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Rewards/Notify/NotificationUIAuto.h"
#include "Game/Rewards/Wheel/TimerLuckyWheelFree.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Storage/SaveStore.h"

namespace Preferences = Platform::Preferences;
namespace Tweens = Engine::Tweens;
using Vuzad::Data::GameUnit;

namespace {

// The lever value, on release, from which a pull counts: 0.89 starts a spin, 0.88 just slides
// back.
constexpr float kLeverThreshold = 0.89f;
// SlideLever divides the distance by these, so a full travel of 1 takes 0.1 seconds at 10 and
// about 0.15 at 6.5.
constexpr float kLeverSpeed = 10, kLeverReturnSpeed = 6.5f;  // units a second
constexpr float kSpinLightsSpeed = 5, kSpinLightsSeconds = 0.55f;
constexpr float kIdleLightsSeconds = 0.31f;
constexpr float kTicketEffectSeconds = 1.1f;
// Must outlast the lever's return after a spin, which takes at most about 0.15 seconds from 1 to
// 0, or the lever would reappear while still moving.
constexpr float kSettleSeconds = 0.3f;
constexpr float kEscBackDelay = 0.03f;
constexpr std::string_view kActiveWatchAdsFree = "ActiveWatchAdsFree";

}  // namespace

REGISTER_COMPONENT(TimerLuckyWheelFreeInterface);

// Required marks the two references that the code uses without a null test. The other references
// are tested before use, so a new use of one of them needs its own test.
void TimerLuckyWheelFreeInterface::Describe(Engine::Schema<TimerLuckyWheelFreeInterface>& schema) {
  schema.Field("wheelGame", &TimerLuckyWheelFreeInterface::wheelGame).Required();
  schema.Field("txtNumberTicketSpin", &TimerLuckyWheelFreeInterface::txtNumberTicketSpin);
  schema.Field("lockNavigationObj", &TimerLuckyWheelFreeInterface::lockNavigationObj);
  schema.Field("effectTicket", &TimerLuckyWheelFreeInterface::effectTicket);
  schema.Field("tutorialObj", &TimerLuckyWheelFreeInterface::tutorialObj);
  schema.Field("bingoEffect", &TimerLuckyWheelFreeInterface::bingoEffect);
  schema.Field("bgOutOfTicketNoti", &TimerLuckyWheelFreeInterface::bgOutOfTicketNoti);
  schema.Field("uiSliderSwitchLuckyWheel", &TimerLuckyWheelFreeInterface::uiSliderSwitchLuckyWheel).Required();
  schema.Field("skeGraphicDenSang", &TimerLuckyWheelFreeInterface::skeGraphicDenSang);
  schema.Field("animSwitchLuckyWheel", &TimerLuckyWheelFreeInterface::animSwitchLuckyWheel);
  schema.Field("keySwitchState", &TimerLuckyWheelFreeInterface::keySwitchState);
  schema.Field("freeSpinButton", &TimerLuckyWheelFreeInterface::freeSpinButton);
  schema.Operation("HandleSliderSwitchLuckyWheel", &TimerLuckyWheelFreeInterface::HandleSliderSwitchLuckyWheel);
  schema.Operation("HandleSliderSwitchLuckyWheelUp", &TimerLuckyWheelFreeInterface::HandleSliderSwitchLuckyWheelUp);
  schema.Operation("TicketWheel", &TimerLuckyWheelFreeInterface::TicketWheel);
  schema.Operation("OnRewardedCompleted", &TimerLuckyWheelFreeInterface::OnRewardedCompleted);
  schema.Operation("RunWheel", &TimerLuckyWheelFreeInterface::RunWheel);
  schema.Operation("WheelStop", &TimerLuckyWheelFreeInterface::WheelStop);
  schema.Operation("OpenPopUp", &TimerLuckyWheelFreeInterface::OpenPopUp);
  schema.Operation("ClosePopUp", &TimerLuckyWheelFreeInterface::ClosePopUp);
  schema.Operation("ClosePopupLuckySpin", &TimerLuckyWheelFreeInterface::ClosePopupLuckySpin);
  schema.Operation("ClaimReward", &TimerLuckyWheelFreeInterface::ClaimReward);
  schema.Operation("OnResetClick", &TimerLuckyWheelFreeInterface::OnResetClick);
  schema.Operation("PlaySoundClick", &TimerLuckyWheelFreeInterface::PlaySoundClick);
}

// ---- Life

void TimerLuckyWheelFreeInterface::OnWake() { keyFirstOpen = Preferences::GetInt(kFirstOpenKey, 0); }

void TimerLuckyWheelFreeInterface::OnStart() {
  // Subscribed here rather than in OnEnable, and released in OnDestroy, so that a free spin
  // falling due while the popup is disabled still sets the flag and the dot.
  TimerLuckyWheelFree::onCanClaim.Subscribe(this, &TimerLuckyWheelFreeInterface::OnCanClaim);
  TimerLuckyWheelFree::OnInitialize.Subscribe(this, &TimerLuckyWheelFreeInterface::OnInitialize);
  ShowTickets(ticketHeld_ ? 1 : 0);
}

void TimerLuckyWheelFreeInterface::OnEnable() {
  // The held ticket is looked up at each update, so a ticket gained in mid-spin shows correctly: 5
  // owned with one held reads x4, and 6 owned then reads x5.
  GameUnit::SpinTicketUpdateSuccess.Subscribe(this, [this] { ShowTickets(ticketHeld_ ? 1 : 0); });
  // The hint needs a ticket to spend and goes for good with the first spin, when RunWheel stores 1
  // under this key.
  if (tutorialObj)
    tutorialObj->SetActive(Preferences::GetInt(kTutorialKey) != 1 && GameUnit::Instance()->SpinTicketNumber() >= 1);
  ShowTickets(ticketHeld_ ? 1 : 0);
}

void TimerLuckyWheelFreeInterface::OnDisable() {
  // Only the ticket text's subscription: the timer's two last as long as the panel does.
  GameUnit::SpinTicketUpdateSuccess.Unsubscribe(this);
  // Both are switched off here so that neither is still showing when the popup is enabled again.
  if (bingoEffect) bingoEffect->SetActive(false);
  if (bgOutOfTicketNoti) bgOutOfTicketNoti->SetActive(false);
}

void TimerLuckyWheelFreeInterface::OnDestroy() {
  TimerLuckyWheelFree::onCanClaim.Unsubscribe(this);
  TimerLuckyWheelFree::OnInitialize.Unsubscribe(this);
}

// Polls the timer rather than waiting for its event, since the offer also depends on runWheel.
// SetActive is called just when the state changes.
void TimerLuckyWheelFreeInterface::OnUpdate() {
  if (!freeSpinButton) return;
  const auto timer = TimerLuckyWheelFree::Instance();
  const bool offered = timer && timer->GetClaim() && !runWheel;
  if (freeSpinButton->IsActive() != offered) freeSpinButton->SetActive(offered);
}

// The wallet still counts a held ticket, so the caller passes 1 to take it off the display.
void TimerLuckyWheelFreeInterface::ShowTickets(int held) {
  if (txtNumberTicketSpin)
    txtNumberTicketSpin->SetText(numberSpin + std::to_string(GameUnit::Instance()->SpinTicketNumber() - held));
}

void TimerLuckyWheelFreeInterface::SpendHeldTicket() {
  // The flag is cleared before the wallet is charged, so a refresh set off by the charge does not
  // subtract the ticket twice. A second call, or a call after a free spin, charges nothing.
  if (std::exchange(ticketHeld_, false)) GameUnit::Instance()->MinusSpinTicket(1);
}

// ---- The lever

void TimerLuckyWheelFreeInterface::HandleSliderSwitchLuckyWheel(float value) {
  if (animSwitchLuckyWheel) animSwitchLuckyWheel->SetFloat(keySwitchState, value);
}

void TimerLuckyWheelFreeInterface::HandleSliderSwitchLuckyWheelUp() {
  // The position is judged before the lever is sent back, since the slide lowers the value being
  // tested.
  if (uiSliderSwitchLuckyWheel->GetValue() >= kLeverThreshold) TicketWheel();
  SlideLever(0, kLeverSpeed);
  FirebaseLogger::LogButtonClick("Menu", "Use_Switch_Run_Lucky_Wheel_Auto");
}

void TimerLuckyWheelFreeInterface::SlideLever(float to, float speed) {
  const auto lever = uiSliderSwitchLuckyWheel;
  // The time follows the distance, so the speed stays the same from any position: from 0.5 to 0 at
  // speed 10 takes 0.05 seconds.
  const float seconds = std::abs(lever->GetValue() - to) / speed;
  Tweens::To(
      lever, [lever] { return lever->GetValue(); }, [lever](float value) { lever->SetValue(value); }, to, seconds)
      .InRealTime();
}

void TimerLuckyWheelFreeInterface::SetLightsSpeed(float speed, float seconds) {
  const auto lights = skeGraphicDenSang;
  if (!lights) return;
  Tweens::To(
      lights, [lights] { return lights->speed; }, [lights](float value) { lights->speed = value; }, speed, seconds)
      .InRealTime();
}

// ---- Spins

void TimerLuckyWheelFreeInterface::TicketWheel() {
  // During a spin a further call leaves the ticket count and the wheel alone and just plays the
  // click.
  if (!runWheel) {
    if (GameUnit::Instance()->SpinTicketNumber() <= 0) {
      if (bgOutOfTicketNoti) bgOutOfTicketNoti->SetActive(true);
    } else {
      // Marked before the count is redrawn and the wheel starts. The wallet is not touched yet, so
      // the ticket test above still sees the full number.
      ticketHeld_ = true;
      ShowTickets(1);
      if (const auto effect = effectTicket) {
        effect->SetActive(true);
        Engine::DelayedCall(effect, kTicketEffectSeconds, [effect] { effect->SetActive(false); });
      }
      // The back key is turned off for the spin, and WheelStop does not turn it on again:
      // ClosePopUp does.
      KivManager::Instance()->EscIsBack = false;
      RunWheel();
      if (bingoEffect) bingoEffect->SetActive(false);
    }
  }
  SoundBase::Play(&SoundBase::Click);
}

// Starts a spin without setting ticketHeld_, so no ticket is charged for it. The countdown is not
// restarted here either; that happens in ClaimReward.
void TimerLuckyWheelFreeInterface::OnRewardedCompleted() {
  const auto timer = TimerLuckyWheelFree::Instance();
  if (runWheel || !timer || !timer->GetClaim()) return;  // offered only while it is due
  RunWheel();
  ClientDataCache::SetActiveWatchAdsFree(1);
}

// The common start of both kinds of spin. It does not test runWheel itself, so a caller must do
// that first, as TicketWheel and OnRewardedCompleted do.
void TimerLuckyWheelFreeInterface::RunWheel() {
  SetLightsSpeed(kSpinLightsSpeed, kSpinLightsSeconds);
  // With its object inactive the lever cannot be pulled again. WheelStop brings it back.
  uiSliderSwitchLuckyWheel->Owner().SetActive(false);
  SlideLever(1, kLeverSpeed);
  if (lockNavigationObj) lockNavigationObj->SetActive(true);
  wheelGame->Spin();
  runWheel = true;
  Preferences::SetInt(kTutorialKey, 1);
  if (tutorialObj) tutorialObj->SetActive(false);
  FirebaseLogger::LogButtonClick("Menu", "Open_Lucky_Wheel");
}

void TimerLuckyWheelFreeInterface::WheelStop() {
  SlideLever(0, kLeverReturnSpeed);
  SetLightsSpeed(1, kIdleLightsSeconds);
  // The locks and runWheel outlast the wheel by 0.3 seconds, so a new spin or a close is refused
  // until the lever is back at rest.
  Engine::DelayedCall(this, kSettleSeconds, [this] {
    uiSliderSwitchLuckyWheel->SetValue(0);
    uiSliderSwitchLuckyWheel->Owner().SetActive(true);
    runWheel = false;
    if (lockNavigationObj) lockNavigationObj->SetActive(false);
  });
}

// ---- The popup

void TimerLuckyWheelFreeInterface::OpenPopUp() { KivManager::Instance()->EscIsBack = false; }

void TimerLuckyWheelFreeInterface::ClosePopUp() {
  // The call is tied to KivManager, whose flag it sets, rather than to the popup that is being
  // closed.
  Engine::DelayedCall(KivManager::Instance(), kEscBackDelay, [] { KivManager::Instance()->EscIsBack = true; });
  SoundBase::Play(&SoundBase::Click);
}

void TimerLuckyWheelFreeInterface::ClosePopupLuckySpin() {
  if (!runWheel) KivManager::Instance()->ClosePopup();
}

// Restarts the hour through the timer, which saves the new start at once and then raises its claim
// event with this index.
void TimerLuckyWheelFreeInterface::ClaimReward(int index) {
  if (const auto timer = TimerLuckyWheelFree::Instance()) timer->ClaimReward(index);
}

std::function<void()> TimerLuckyWheelFreeInterface::OnClickReward(int index) {
  // The callback holds a plain pointer to the popup, so it must not be called after the popup is
  // destroyed.
  return [this, index] { ClaimReward(index); };
}

void TimerLuckyWheelFreeInterface::OnResetClick() {
  if (const auto timer = TimerLuckyWheelFree::Instance()) timer->Reset();
  // The key is removed from both stores, since a copy left in either would survive the reset.
  Preferences::DeleteKey(kActiveWatchAdsFree);
  Platform::SaveStore::Delete(kActiveWatchAdsFree);
}

void TimerLuckyWheelFreeInterface::PlaySoundClick(const Engine::Sound& clip) {
  // An empty clip falls back to the common click sound.
  clip ? SoundBase::Play(clip, 1) : SoundBase::Play(&SoundBase::Click, 1);
}

// ---- The free spin's timer

void TimerLuckyWheelFreeInterface::ShowSupplyDot() {
  if (const auto dots = NotificationUIAuto::instance) dots->ShowFreeSpinDue();
}

// Settles the first state once the timer has its start time. With 20 minutes left the spin is not
// claimable; with zero or less it is, and the dot appears. On an error waitInGame stays false, so
// OnCanClaim goes on ignoring the timer.
void TimerLuckyWheelFreeInterface::OnInitialize(bool error, const std::string& /*message*/) {
  if (error) return;
  const auto timer = TimerLuckyWheelFree::Instance();
  if (keyFirstOpen != 0 && timer) {
    if (timer->timer > Engine::TimeSpan{}) {
      timer->canClaim = false;
    } else {
      timer->canClaim = true;
      ClientDataCache::SetActiveWatchAdsFree(0);
      ShowSupplyDot();
    }
  } else {
    // Reached when the stored first-open key was 0 at OnWake, or when there is no timer. The
    // timer's canClaim is left as it is.
    ClientDataCache::SetActiveWatchAdsFree(0);
  }
  // From here on OnCanClaim handles a spin that falls due while the game runs; one already due was
  // handled above.
  waitInGame = true;
}

void TimerLuckyWheelFreeInterface::OnCanClaim() {
  if (!waitInGame) return;
  ClientDataCache::SetActiveWatchAdsFree(0);
  ShowSupplyDot();
}
