#include "Game/Foundation/Data/Claim.h"

#include "Game/Analytics/FirebaseLogger.h"
#include "Game/Foundation/Data/GameUnit.h"

namespace Vuzad::Data {

void Claim::Pay() const {
  const Engine::Ref<GameUnit> wallet = GameUnit::Instance();
  if (inGems) {
    wallet->AddGem(amount);
  } else {
    wallet->AddStar(amount);
  }
  // TODO: call LogManager's LogResource("source", itemType, itemId, "gem" or "gold", amount, OpenLevelNormal).
  const int total = inGems ? wallet->GemNumber() : wallet->StarNumber();
  FirebaseLogger::LogCoinChange(inGems ? "Gem" : "Star", amount, total, changeType);
}

}  // namespace Vuzad::Data
