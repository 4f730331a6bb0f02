/*
 * Holds the cloud stream and leaves the rest to `PoolCloud`, which wipes, swaps the background and
 * starts the next wave; the content check looks for sibling transitions under the same parent.
 */
#include "Game/Stages/Transitions/WaveChuyenCanh.h"

#include "Engine/Scene/Describe.h"
#include "Game/Stages/Scenery/PoolCloud.h"

REGISTER_COMPONENT(WaveChuyenCanh);

void WaveChuyenCanh::CheckContent() const {
  const auto level = Owner().Parent();
  if (!level) return;
  std::vector<const WaveChuyenCanh*> transitions;
  for (const auto& wave : level->Children()) {
    if (const auto transition = wave->Get<WaveChuyenCanh>()) transitions.push_back(transition.Get());
  }
  // Said once, by the first of them.
  if (transitions.size() > 1 && transitions.front() == this) {
    ReportProblem("a level has room for one transition: the second would find no cloud to wipe with");
  }
}

void WaveChuyenCanh::StartWave() {
  const auto clouds = PoolCloud::Instance();
  // Set directly and not through `Stop`, so this hold has no timer to end it.
  clouds->onStop = true;
  clouds->MoveCloudAndChangeBackground();
}
