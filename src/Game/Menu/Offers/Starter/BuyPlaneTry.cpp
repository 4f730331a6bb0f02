/*
 * Waits briefly after the menu is enabled, then opens a popup with the one offer that matches the
 * tried aircraft.
 */
#include "Game/Menu/Offers/Starter/BuyPlaneTry.h"

#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Data/GameStatistic.h"
#include "Game/Foundation/Helper.h"
#include "Game/Menu/Popups/KivManager.h"

namespace {

constexpr double kDelaySeconds = 1.2;

}  // namespace

REGISTER_COMPONENT(BuyPlaneTry);

void BuyPlaneTry::Describe(Engine::Schema<BuyPlaneTry>& schema) { schema.Field("Pack", &BuyPlaneTry::Pack).Required(); }

Engine::Routine BuyPlaneTry::OfferAfterAWhile() {
  co_await Engine::Seconds(kDelaySeconds);
  if (!Vuzad::Data::GameStatistic::Instance()->isRemoteBuyPlaneTry || !isPlayPlaneTry) co_return;
  // The offers are of aircraft 3 and 4, in that order.
  const int offer = index - 3;
  // Index 4 gives offer 1. Index 5 gives 2 and opens nothing, even with a longer Pack, but the
  // request is still cleared below.
  if (offer >= 0 && offer < std::ssize(Pack) && offer < 2) {
    KivManager::Instance()->OpenPopup(kPopupName);
    Helper::ShowOnly(Pack, offer);
  }
  isPlayPlaneTry = false;
}
