#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Corvane/Core/IWaveManager.h"

namespace Corvane {

class TurnManager;

/// Starts the turns below it together, and moves the level on when the last of them has ended.
class WaveManager : public Engine::Component, public IWaveManager {
 public:
  static void Describe(Engine::Schema<WaveManager>& schema);

  int TurnRemain() const override { return turnRemainTmp; }
  /// Reaching 0 ends a running wave.
  void SetTurnRemain(int turns);
  bool IsRunning() const override { return isRunning_; }
  bool IsDelayWave() const override { return isDelayWave_; }

  void StartWave() override;
  void EndWave() override;
  /// Starts one turn a frame, the first at once.
  Engine::Routine StartAllTurn();

  /// Starts the turns through `StartAllTurn`.
  bool StartTurnAsync = false;
  Engine::Event<> OnStartWave;
  /// The next wave has already started by then.
  Engine::Event<> OnEndWave;
  /// The turns, in order.
  std::vector<Engine::Ref<TurnManager>> mTM;

 protected:
  void OnWake() override;

 private:
  int turnRemainTmp = -1;
  bool isRunning_ = false;
  bool isDelayWave_ = false;
};

}  // namespace Corvane
