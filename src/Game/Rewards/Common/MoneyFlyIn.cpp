/*
 * Spawns a group of currency icons from the money pool and starts its flight; a group without
 * AnimMoneyUICtrl is spawned but stays unanimated.
 */
#include "Game/Rewards/Common/MoneyFlyIn.h"

#include "Engine/UI/RectTransform.h"
#include "Game/Menu/Effects/AnimMoneyUICtrl.h"
#include "Game/Menu/Effects/PoolSpawnMoney.h"

namespace Rewards {

void FlyMoney(const Engine::Template& group, const Engine::Ref<Engine::Object>& parent,
              const Engine::Ref<Engine::RectTransform>& from) {
  const auto money = PoolSpawnMoney::Instance();
  // `from` is dereferenced below.
  if (!money || !group || !from) return;
  const auto spawned = money->SpawnUI(group, parent, *from);
  if (const auto flight = spawned->Get<AnimMoneyUICtrl>()) flight->RunAnim();
}

}  // namespace Rewards
