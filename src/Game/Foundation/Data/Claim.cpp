/*
 * Pays a reward into the wallet in one currency, then reports it to both logs.
 */
#include "Game/Foundation/Data/Claim.h"

#include "Game/Analytics/FirebaseLogger.h"
#include "Game/Analytics/LogManager.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Saves/ClientDataCache.h"

namespace Vuzad::Data {

void Claim::Pay() const {
  const Engine::Ref<GameUnit> wallet = GameUnit::Instance();
  if (inGems) {
    wallet->AddGem(amount);
  } else {
    wallet->AddStar(amount);
  }
  LogManager::LogResource(ResourceConstants::FLOWTYPE_SOURCE, itemType, itemId,
                          inGems ? ResourceConstants::CURRENCY_GEM : ResourceConstants::CURRENCY_GOLD, amount,
                          ClientDataCache::OpenLevelNormal());
  // Read after the payment, so the log gets the new balance: 50 gems and a reward of 20 give 70.
  // Both reads follow inGems, as the payment did.
  const int total = inGems ? wallet->GemNumber() : wallet->StarNumber();
  FirebaseLogger::LogCoinChange(inGems ? "Gem" : "Star", amount, total, changeType);
}

}  // namespace Vuzad::Data
