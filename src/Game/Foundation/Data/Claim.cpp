#include "Game/Foundation/Data/Claim.h"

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
  // TODO: call FirebaseLogger's LogCoinChange("Gem" or "Star", amount, the wallet's new total of it, changeType).
}

}  // namespace Vuzad::Data
