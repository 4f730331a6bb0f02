#include "Game/Stages/Transitions/WaveChuyenCanh.h"

#include "Engine/Scene/Describe.h"
#include "Game/Stages/Scenery/PoolCloud.h"

REGISTER_COMPONENT(WaveChuyenCanh);

void WaveChuyenCanh::StartWave() {
  const auto clouds = PoolCloud::Instance();
  clouds->onStop = true;
  clouds->MoveCloudAndChangeBackground();
}
