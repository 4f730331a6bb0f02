#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Foundation/Singletons/CrvSingleton.h"

namespace Engine {
class Text;
class Popup;
class Skeleton;
class Animator;
class ParticleSystem;
}  // namespace Engine

class ChestInfo;

/// The lucky boxes of the supplies tab: their tickets, bought for gems, and their opening, which shakes the box, bursts
/// it open and then shows the reward popup.
class TimerLuckyBoxInterface : public Corvane::CrvSingleton<TimerLuckyBoxInterface> {
 public:
  /// A box is opening; another tap waits for its claim.
  static inline bool runUnboxing = false;

  static void Describe(Engine::Schema<TimerLuckyBoxInterface>& schema);

  void OnClickNormalBox();
  void OnClickEpicBox();
  void ActiveNormalBox() { Open(false); }
  void ActiveEpicBox() { Open(true); }
  void OnClickBuyNormalBoxByGems() { BuyTicket(false); }
  void OnClickBuyEpicBoxByGems() { BuyTicket(true); }
  void OnClickOpenBoxInfo(int num);
  void AddOne();
  void AddNumberNormalBox(int amount);
  void AddNumberEpicBox(int amount);
  void OpenPopUp();
  void ClosePopup();
  void ClosePopupEnoughMoneyAndOpenShop();
  void OnCanClaim();
  void PlaySoundClick();
  /// The reward popup's claim: the boxes idle again and the navigation is free.
  void FinishOpening();

  /// The first index whose running sum reaches a roll in [0, total). Every weight must be above 0.
  static int GetRandomRewardLuckyBox(const std::vector<int>& values);
  /// The first index whose running sum reaches `roll`, or -1 when none does. The draw above and the reward popup's roll
  /// both pick by it.
  static int PickWeighted(const std::vector<int>& values, int roll);
  /// What keeps an entry of `values` from ever coming out of `GetRandomRewardLuckyBox`, or nothing: the rule for a
  /// content field that the draw reads.
  static std::string UndrawableWeight(const std::vector<int>& values);

  Engine::Ref<Engine::Object> groupLuckyBox;
  Engine::Ref<Engine::Popup> panelNotEnoughGem, panelRewardLuckyBox;
  Engine::Ref<Engine::Text> txtNumberFreeNormalBox, txtNumberFreeEpicBox;
  Engine::Ref<Engine::Skeleton> skeBoxNormal, skeEpicNormal;
  int numberFreeNormal = 0, numberFreeEpic = 0;
  int keyFirstOpen = 0;
  Engine::Ref<Engine::Object> lockNavigationObj;
  /// Says why a box without a ticket does not open.
  Engine::Ref<Engine::Object> noTicketNotice;
  Engine::Ref<ChestInfo> popupBoxInfoNormal, popupBoxInfoEpic;
  Engine::Ref<Engine::Animator> effectTicketNormalBox, effectTicketEpicBox;
  Engine::Ref<Engine::ParticleSystem> effectLuckyNornal, effectLuckyEpic;
  bool waitInGame = false;

 private:
  void ShowTickets(int normal, int epic);

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  void Refresh();
  void Open(bool epic);
  void BuyTicket(bool epic);
};
