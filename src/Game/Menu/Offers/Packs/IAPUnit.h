#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"
#include "Engine/Time/Routine.h"
#include "Game/Foundation/Data/AirCraftInfo.h"

namespace Engine {
class Button;
}  // namespace Engine

class IAPTimeManager;

enum class IAPType { StarerPack, AirCaft, Other };

/// One offer pack: three buttons (normal, sale-off, big sale) and the marks around them, whose look follows the
/// notices of the pack's sale timer on the same object.
class IAPUnit : public Engine::Component {
 public:
  static void Describe(Engine::Schema<IAPUnit>& schema);

  /// Starts the sale of the pack that the screen chose. `pivot` is its place among the papers of the book.
  void ActiveSale(int pivot, bool resetTime);
  /// Shows whatever sale a pack that was not chosen still has.
  void ActiveOthers();
  void ActiveBigSaleTime(int time);
  void ActiveSaleUnique();
  void ActiveSaleOff();
  void ActiveBigSale();
  void DeActiveSaleOff();
  void DisableIAP();
  void DismissAll();
  void SetData();
  void OnUnlockAircaft(Vuzad::Data::AirCraftKind kind);

  bool useTimeManager = true;
  IAPType type = IAPType::AirCaft;
  Vuzad::Data::AirCraftKind typeAirCraft = Vuzad::Data::AirCraftKind::F100;
  bool haveExtraEvent = false;
  bool isBigSaleOff = false;
  Engine::Ref<IAPTimeManager> timeManager;
  Engine::Ref<Engine::Button> normalButton, saleOffButton, bigSaleButton;
  Engine::Ref<Engine::Object> saleOffObj, bigSaleOffObj;
  Engine::Ref<Engine::Object> extendObj1, extendObj2;
  int subCount = 0;
  Engine::Signal<> TimedOutSaleOff;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  /// Once in the pack's life; the mode of the first subscription stays.
  void Subscribe(bool bigSale);
  void Unsubscribe();
  /// The timer of a pack that has no use for it ends its sale at once.
  void StopTimer();
  /// Waits for a timer that is not yet known.
  Engine::Routine DelayedActivation(bool unique);

  Engine::Subscription begins_{}, ends_{};
};
