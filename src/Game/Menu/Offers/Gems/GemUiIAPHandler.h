#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"

class IAPManager;
class IAPUnit;

/// The gem tab of the shop: from level 10 one gem pack at a time is on sale, and which one changes at most once a day.
class GemUiIAPHandler : public Engine::Component {
 public:
  static void Describe(Engine::Schema<GemUiIAPHandler>& schema);

  static constexpr std::string_view kLastSaleKey = "LAST_SALE";
  static constexpr int kFirstSale = 2;

  /// While the handler listens for the end of the current pack's sale.
  static inline int subCount = 0;
  /// The rotation has run in this showing of the tab.
  static inline bool checkOnce = false;

  void ChangeNextSale();
  void CreateNewSale();
  /// Raises `SaleOff` with whether a sale of the tab runs or is due.
  void CheckSaleOff();
  void InitCheckHandler() { CheckSaleOff(); }
  void TimedOutSaleOffEvent();
  /// A roll in [0, 1] that comes out at most `percent`.
  static bool IsWithinPercent(float percent);

  float maxPercentCheck = 0.8f;
  int daysShowIfDontBuy = 1;
  Engine::Ref<IAPManager> manager;
  int maxGemUnit = 0;
  Engine::Ref<IAPUnit> currentIAPSaleOff;
  int currentItemIndex = kFirstSale;
  bool isSaleOff = true;
  Engine::Signal<bool> SaleOff;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override { checkOnce = false; }
  void OnDestroy() override;

 private:
  /// Puts the pack at `currentItemIndex` on sale.
  void StartSale(bool reset, bool reportMissing);
};
