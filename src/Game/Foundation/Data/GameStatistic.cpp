/*
 * Reads the revive price and the trial sale switch at start and after each remote update; their
 * fallbacks are 20 gems and true.
 */
#include "Game/Foundation/Data/GameStatistic.h"

#include "Engine/Scene/Describe.h"
#include "Platform/RemoteConfig.h"

namespace Vuzad::Data {

REGISTER_COMPONENT(GameStatistic);

void GameStatistic::OnStart() {
  ReadRemoteValues();
  Platform::RemoteConfig::Updated.Subscribe(this, &GameStatistic::ReadRemoteValues);
}

void GameStatistic::ReadRemoteValues() {
  GemThemMang = Platform::RemoteConfig::GetInt("GemThemMang", kDefaultRevivePrice);
  isRemoteBuyPlaneTry = Platform::RemoteConfig::GetBool("OpenBuyPlaneTry", true);
}

}  // namespace Vuzad::Data
