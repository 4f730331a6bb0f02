#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Time/Routine.h"

/// Offers the aircraft of a trial flight for sale, shortly after the menu shows, when that flight asked for it.
class BuyPlaneTry : public Engine::Component {
 public:
  static void Describe(Engine::Schema<BuyPlaneTry>& schema);

  static constexpr char kPopupName[] = "PanelBuyPlaneTry";

  static inline bool isPlayPlaneTry = false;
  /// The aircraft that was tried.
  static inline int index = 0;

  /// The offers of aircraft 3 and 4.
  std::vector<Engine::Ref<Engine::Object>> Pack;

 protected:
  void OnEnable() override { Run(OfferAfterAWhile()); }

 private:
  Engine::Routine OfferAfterAWhile();
};
