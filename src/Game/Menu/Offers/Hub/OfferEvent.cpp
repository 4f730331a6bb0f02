/*
 * Answers what the offers ask about the special event, from its cached expiry date, one stored
 * preference and otherwise fixed values.
 */
#include "Game/Menu/Offers/Hub/OfferEvent.h"

#include <optional>

#include "Game/Foundation/Helper.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Platform/Storage/Preferences.h"

namespace OfferEvent {
namespace {

constexpr int kDaysBeforeEnd = 2;

std::optional<bool> timedOut;

}  // namespace

bool IsInitialized() { return true; }

int TimeToEvent() { return Helper::CalculateTimeUntilTheDate(ClientDataCache::Special_Event_Expired_Time()); }

bool TimedOutEvent() {
  // Worked out on the first call and then kept, so later calls don't look at the time again;
  // SetTimedOutEvent replaces the kept answer.
  if (!timedOut) timedOut = TimeToEvent() < 1;
  return *timedOut;
}

void SetTimedOutEvent(bool value) { timedOut = value; }

bool CanOpenEvent() { return true; }

bool AllowDropOut() { return true; }

int DaysBeforeEventEndCheckpoint() { return kDaysBeforeEnd; }

bool HaveNewAircraft() { return Platform::Preferences::GetInt("CheckOsprey") == 1; }

void EnterMenu() {}

}  // namespace OfferEvent
