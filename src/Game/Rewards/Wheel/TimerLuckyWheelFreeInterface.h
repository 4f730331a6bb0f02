#pragma once

#include <functional>
#include <string>

#include "Engine/Audio/Sound.h"
#include "Game/Foundation/Singletons/CrvSingleton.h"

namespace Engine {
class PrizeWheel;
class Text;
class Slider;
class Skeleton;
class Animator;
class Button;
}  // namespace Engine

/// The lucky wheel's popup: the ticket count, the lever that starts a spin, the free spin, and the back key, which is
/// off while the wheel is open.
class TimerLuckyWheelFreeInterface : public Corvane::CrvSingleton<TimerLuckyWheelFreeInterface> {
 public:
  static constexpr std::string_view kTutorialKey = "TutorialLuckyWheel";
  static constexpr std::string_view kFirstOpenKey = "FirstOpenLuckyWheel";
  static inline std::string numberSpin = "x";

  static void Describe(Engine::Schema<TimerLuckyWheelFreeInterface>& schema);

  void HandleSliderSwitchLuckyWheel(float value);
  void HandleSliderSwitchLuckyWheelUp();
  void TicketWheel();
  void OnRewardedCompleted();
  void RunWheel();
  void WheelStop();
  void OpenPopUp();
  void ClosePopUp();
  void ClosePopupLuckySpin();
  void ClaimReward(int index);
  /// Spends the ticket of the spin under way, if a ticket started it: called in the frame that pays the prize.
  void SpendHeldTicket();
  std::function<void()> OnClickReward(int index);
  void OnResetClick();
  void PlaySoundClick(const Engine::Sound& clip);
  void OnInitialize(bool error, const std::string& message);
  void OnCanClaim();

  Engine::Ref<Engine::PrizeWheel> wheelGame;
  Engine::Ref<Engine::Text> txtNumberTicketSpin;
  Engine::Ref<Engine::Object> lockNavigationObj;
  Engine::Ref<Engine::Object> effectTicket;
  Engine::Ref<Engine::Object> tutorialObj;
  int keyFirstOpen = 0;
  Engine::Ref<Engine::Object> bingoEffect;
  Engine::Ref<Engine::Object> bgOutOfTicketNoti;
  Engine::Ref<Engine::Slider> uiSliderSwitchLuckyWheel;
  Engine::Ref<Engine::Skeleton> skeGraphicDenSang;
  Engine::Ref<Engine::Animator> animSwitchLuckyWheel;
  std::string keySwitchState = "SwitchCGUILuckyWheel";
  bool runWheel = false;
  bool waitInGame = false;
  /// Shown while the free spin can be taken and no spin runs.
  Engine::Ref<Engine::Object> freeSpinButton;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnUpdate() override;
  void ShowTickets(int held = 0);
  void SlideLever(float to, float speed);
  void SetLightsSpeed(float speed, float seconds);
  static void ShowSupplyDot();

  /// The spin's ticket, spent with the prize when the wheel stops, so that a game ended during the spin keeps it
  /// rather than losing both.
  bool ticketHeld_ = false;
};
