#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Corvane {
class TurnManager;
class WaveManager;
}  // namespace Corvane

/// Lets a wave send one of several bosses, drawn when the scene loads. The wave then waits only for that one.
class RandomBossFight : public Engine::Component {
 public:
  static void Describe(Engine::Schema<RandomBossFight>& schema);

  Engine::Ref<Corvane::WaveManager> wave;
  std::vector<Engine::Ref<Corvane::TurnManager>> listBosses;

 protected:
  void OnWake() override;
  /// After every wave has counted its turns.
  void OnStart() override;
};
