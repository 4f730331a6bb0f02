#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Random.h"
#include "Game/Foundation/Singletons/CrvSingleton.h"

class Cloud;

/// Sends a waiting cloud down the screen now and then, and owns the two great clouds that hide a change of background.
class PoolCloud : public Corvane::CrvSingleton<PoolCloud> {
 public:
  static void Describe(Engine::Schema<PoolCloud>& schema);

  static constexpr float kWipeSeconds = 3;

  /// Shows a great cloud, carries it down off the screen and hides it there.
  void Wipe(Engine::Ref<Engine::Object> cloud, std::function<void()> onArrival = {});

  /// Holds the stream for that many seconds.
  void Stop(float time);
  /// Wipes the screen, swaps the background under the cloud, and then starts the next wave.
  void MoveCloudAndChangeBackground();
  /// The same, and hands the plane back to the player.
  void MoveMidCloudAndNextWave();

  /// The longest time between two clouds; the shortest is half of it.
  float wait = 8;
  float countTimeWait = 0;
  std::vector<Engine::Ref<Cloud>> cloudWaitList;
  Engine::Ref<Engine::Object> cloudMid1;
  Engine::Ref<Engine::Object> cloudMid2;
  /// While it is set no cloud enters, and those under way hurry off.
  bool onStop = false;

 protected:
  void OnStart() override;

 private:
  void OnUpdate() override;
  void SendCloud();
  void WipeAndSwap(std::function<void()> onArrival);

  Engine::RandomSource random_;
};
