/*
 * Keeps one gem pack on sale and signals whether a sale is on. Each showing of the tab runs the
 * rotation once: the stored date decides whether ChangeNextSale resumes the last pack, draws
 * another or does nothing, and StartSale then activates the pack and listens for its end. The
 * pack's index and the date are stored, while subCount and checkOnce are static and so outlive the
 * component.
 */
#include "Game/Menu/Offers/Gems/GemUiIAPHandler.h"

#include <algorithm>
#include <cstdlib>

#include "Engine/Core/Random.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Time/Clock.h"
#include "Game/Foundation/Logger.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Offers/Packs/IAPManager.h"
#include "Game/Menu/Offers/Packs/IAPUnit.h"
#include "Game/Menu/Offers/Timers/IAPTimeManager.h"
#include "Platform/Storage/Preferences.h"

namespace {

/// The highest Normal level from which gem packs go on sale is above this.
constexpr int kLastLevelWithoutSale = 9;

}  // namespace

REGISTER_COMPONENT(GemUiIAPHandler);

void GemUiIAPHandler::Describe(Engine::Schema<GemUiIAPHandler>& schema) {
  using Self = GemUiIAPHandler;
  schema.Field("maxPercentCheck", &Self::maxPercentCheck);
  schema.Field("daysShowIfDontBuy", &Self::daysShowIfDontBuy);
  schema.Field("currentItemIndex", &Self::currentItemIndex);
  schema.Field("SaleOff", &Self::SaleOff);
  schema.Operation("CheckSaleOff", &Self::CheckSaleOff);
  schema.Operation("InitCheckHandler", &Self::InitCheckHandler);
  schema.Operation("TimedOutSaleOffEvent", &Self::TimedOutSaleOffEvent);
}

void GemUiIAPHandler::OnWake() { manager = Owner().Get<IAPManager>(); }

void GemUiIAPHandler::OnEnable() {
  // Counted before the rotation, since CreateNewSale draws from this number.
  maxGemUnit = manager ? static_cast<int>(manager->listIAP.size()) : 0;
  if (checkOnce) return;
  if (ClientDataCache::LevelHighestNormalMode() > kLastLevelWithoutSale) ChangeNextSale();
  checkOnce = true;
}

void GemUiIAPHandler::OnDestroy() {
  if (isSaleOff && currentIAPSaleOff && subCount == 1) {
    currentIAPSaleOff->TimedOutSaleOff.Unsubscribe(this);
    // Being static, the count would otherwise keep the next handler from subscribing.
    subCount = 0;
  }
}

void GemUiIAPHandler::ChangeNextSale() {
  const auto last = Engine::DateTime::Parse(ClientDataCache::LastDaySaleGem());
  if (!last) {
    StartSale(true, true);
    ClientDataCache::SetLastDaySaleGem(Engine::Clock::Now().ToRoundTrip());
    return;
  }
  // Counts full 24-hour spans, not calendar days: 23 hours give 0 and 25 give 1. A clock set back
  // by 30 hours also gives 1, because of abs. With daysShowIfDontBuy at 3, days 1 and 2 start no
  // sale.
  const int days = static_cast<int>(std::abs((Engine::Clock::Now() - *last).TotalHours()) / 24);
  if (days <= 0) {
    currentItemIndex = Platform::Preferences::GetInt(kLastSaleKey, kFirstSale);
    StartSale(false, false);
  } else if (days >= daysShowIfDontBuy) {
    CreateNewSale();
  }
}

void GemUiIAPHandler::CreateNewSale() {
  const bool cheaper = IsWithinPercent(maxPercentCheck);
  int index = Engine::Random::Range(0, maxGemUnit);
  // Leans towards the cheaper neighbour of the pack drawn.
  index += cheaper ? -1 : 1;
  // With 6 packs, a draw of 3 becomes 2 or 4, and a draw of 0 moved down returns to 0. The inner
  // max keeps the upper bound from falling to -1 for an empty list, which clamp doesn't allow.
  currentItemIndex = std::clamp(index, 0, std::max(maxGemUnit - 1, 0));
  Platform::Preferences::SetInt(kLastSaleKey, currentItemIndex);
  StartSale(true, true);
  ClientDataCache::SetLastDaySaleGem(Engine::Clock::Now().ToRoundTrip());
}

void GemUiIAPHandler::StartSale(bool reset, bool reportMissing) {
  const auto& packs = manager->listIAP;
  currentIAPSaleOff =
      currentItemIndex >= 0 && currentItemIndex < std::ssize(packs) ? packs[currentItemIndex] : Engine::Ref<IAPUnit>();
  // An index outside the list leaves isSaleOff and the subscription as they were.
  if (!currentIAPSaleOff) {
    if (reportMissing) {
      Vorn::Logger::LogError("Current IAP Unit was not found or smt. Plz check out in GEM UI IAP HANDLER");
    }
    return;
  }
  isSaleOff = true;
  currentIAPSaleOff->ActiveSale(0, reset);
  if (subCount != 1) {
    currentIAPSaleOff->TimedOutSaleOff.Subscribe(this, &GemUiIAPHandler::TimedOutSaleOffEvent);
    subCount = 1;
  }
}

void GemUiIAPHandler::TimedOutSaleOffEvent() {
  isSaleOff = false;
  SaleOff.Raise(false);
  if (currentIAPSaleOff) currentIAPSaleOff->TimedOutSaleOff.Unsubscribe(this);
  subCount = 0;
}

void GemUiIAPHandler::CheckSaleOff() {
  if (ClientDataCache::LevelHighestNormalMode() <= kLastLevelWithoutSale) return;
  // Inactive children are searched too, so the hub can ask while the tab is closed.
  const auto timers = Owner().GetAllInChildren<IAPTimeManager>(Engine::Search::IncludeInactive);
  const bool on = std::any_of(timers.begin(), timers.end(), [](const auto& timer) { return timer->QuickCheck(); });
  SaleOff.Raise(on);
}

bool GemUiIAPHandler::IsWithinPercent(float percent) {
  // percent is a fraction: at 0.8 a roll of 0.75 passes and one of 0.85 fails.
  return Engine::Random::Range(0.f, 1.f) <= std::clamp(percent, 0.f, 1.f);
}
