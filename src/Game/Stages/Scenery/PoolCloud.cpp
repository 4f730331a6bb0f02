/*
 * Runs a countdown that sends waiting clouds, and wipes that change the background behind a great
 * cloud. A sent cloud leaves `cloudWaitList`, and `Cloud` puts itself back there after its fall.
 * `onStop` holds the countdown but not the wipes. Both wave operations go through `WipeAndSwap`
 * and differ in what they do on arrival.
 */
#include "Game/Stages/Scenery/PoolCloud.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Time/Tweens.h"
#include "Game/Corvane/Core/Fu.h"
#include "Game/Corvane/Core/LevelManagerCore.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"
#include "Game/Stages/Scenery/Bg.h"
#include "Game/Stages/Scenery/Cloud.h"

namespace {

constexpr float kWipeEndY = -20;
/// By then the cloud covers the screen.
constexpr float kSecondsToSwap = 1;

void StartNextWave() { Corvane::LevelManagerCore::Instance()->NextWave(); }

}  // namespace

REGISTER_COMPONENT(PoolCloud);

void PoolCloud::Describe(Engine::Schema<PoolCloud>& schema) {
  schema.Field("wait", &PoolCloud::wait);
  schema.Field("countTimeWait", &PoolCloud::countTimeWait);
  schema.Field("cloudWaitList", &PoolCloud::cloudWaitList);
  schema.Field("cloudMid1", &PoolCloud::cloudMid1);
  schema.Field("cloudMid2", &PoolCloud::cloudMid2);
  schema.Field("onStop", &PoolCloud::onStop);
  schema.Operation("Stop", &PoolCloud::Stop);
  schema.Operation("MoveCloudAndChangeBackground", &PoolCloud::MoveCloudAndChangeBackground);
  schema.Operation("MoveMidCloudAndNextWave", &PoolCloud::MoveMidCloudAndNextWave);
}

void PoolCloud::OnStart() {
  // `isMoving` is true by default, and an active cloud that fell while still listed would add
  // itself a second time.
  for (const Engine::Ref<Cloud>& cloud : cloudWaitList) cloud->Park();
}

void PoolCloud::OnUpdate() {
  if (onStop || cloudWaitList.empty()) return;
  if (countTimeWait >= 0) {
    countTimeWait -= Engine::Time::Delta();
    return;
  }
  // With `wait` at 8 the next gap is 4 to 8 seconds. The countdown stands still while no cloud is
  // waiting.
  countTimeWait = random_.Range(wait / 2, wait);
  SendCloud();
}

void PoolCloud::SendCloud() {
  // The index must stay below the size; `OnUpdate` has already returned if the list is empty.
  const auto chosen = cloudWaitList.begin() + random_.Range(0, static_cast<int>(cloudWaitList.size()));
  // Copied first, because the erase invalidates `chosen`.
  const Engine::Ref<Cloud> cloud = *chosen;
  cloudWaitList.erase(chosen);
  cloud->Owner().SetActive(true);
  cloud->isMoving = true;
}

void PoolCloud::Stop(float time) {
  onStop = true;
  const auto resume = [this] { onStop = false; };
  Corvane::Fu::Delay(time, resume, *this);
}

void PoolCloud::Wipe(Engine::Ref<Engine::Object> cloud, std::function<void()> onArrival) {
  cloud->SetActive(true);
  // The cloud is hidden at its end height and stays there, so a second wipe with it would have no
  // way to go.
  Engine::Tweens::MoveY(cloud, kWipeEndY, kWipeSeconds).OnComplete(this, [cloud, onArrival = std::move(onArrival)] {
    cloud->SetActive(false);
    if (onArrival) onArrival();
  });
}

void PoolCloud::WipeAndSwap(std::function<void()> onArrival) {
  // The swap comes 1 second into the 3-second wipe and `onArrival` at its end, so about 2 seconds
  // lie between the new background and the next wave.
  Engine::After(*this, kSecondsToSwap, [] { Bg::Instance()->ChangeBackGround(); });
  Wipe(cloudMid1, std::move(onArrival));
}

void PoolCloud::MoveCloudAndChangeBackground() { WipeAndSwap(StartNextWave); }

void PoolCloud::MoveMidCloudAndNextWave() {
  WipeAndSwap([] {
    StartNextWave();
    // Each part is looked up and tested by itself, so a missing one does not keep the other
    // locked.
    if (const auto move = Corvane::QuickAccess::Player::Move()) move->SetLockMove(false);
    if (const auto attack = Corvane::QuickAccess::Player::Attack()) attack->SetLockShot(false);
  });
}
