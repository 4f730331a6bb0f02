#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Text;
class Button;
class Animator;
class Popup;
class Menu;
}  // namespace Engine

/// The supplies page: its two tabs, the spin tickets sold for gold, the box prices, and a jump to the shop that comes
/// back here.
class UISupplies : public Engine::Component {
 public:
  static inline Engine::Ref<UISupplies> instance;
  /// False only while the supplies tab is shown.
  static inline bool InFreeGiftTab = true;

  static void Describe(Engine::Schema<UISupplies>& schema);

  void OnClickTabFreeGift();
  void OnClickTabSupplies();
  void OnClickOpenLuckyWheel();
  void OnClickBuyLuckyWheelTicket();
  void SetKivEscTrue();
  void ChangePreviousShopMenu();
  void PlaySoundClick();

  Engine::Ref<Engine::Object> lightButtonSupplies, suppliesTab, lightButtonFreeGift, freeGiftTab;
  Engine::Ref<Engine::Button> buttonBuyNormalBoxByGem, buttonBuyEpicBoxByGem, buttonBuyTicket;
  Engine::Ref<Engine::Animator> effectTicket;
  Engine::Ref<Engine::Text> countTicketLuckyWheel, textPriceTicket;
  Engine::Ref<Engine::Popup> panelLuckyWheel, panelNotEnoughGold;
  Engine::Ref<Engine::Menu> menuShop;
  int _spinTicketPrice = 20;  // gold

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ShowTicketCount();
  static void SetButtonText(const Engine::Ref<Engine::Button>& button, int value);
  void ShowTab(bool freeGifts);
};
