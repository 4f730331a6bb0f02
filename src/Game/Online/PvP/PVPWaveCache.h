#pragma once

#include <optional>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace Corvane {
class BaseEnemy;
class LevelManager;
}  // namespace Corvane

/// A wave that a PvP match may fly: a template with a `Corvane.WaveManager` and its turns.
struct WaveObject {
  static void Describe(Engine::Schema<WaveObject>& schema);

  Engine::Template wavePrefab;
};

/// Makes the waves of a PvP match, one each time the level starts a wave: the next template in the order the server
/// chose, with its enemies made as tough as the server's numbers say. Both players get the same numbers, so both fly
/// the same waves.
class PVPWaveCache : public Engine::Component {
 public:
  static void Describe(Engine::Schema<PVPWaveCache>& schema);

  // The server's map of the coming match.
  static inline int StrongerIndex = 0;
  static inline int WeakerIndex = 0;
  /// Difficulty rows added per wave from the fifth generated wave on.
  static inline int Offset = 0;
  /// Difficulty rows added to the first four.
  static inline int BaseOffset = 0;
  /// The template for each template position; empty takes them in list order.
  static inline std::optional<std::vector<int>> ListRandom;

  /// Raised after each generated wave, with its difficulty index.
  static inline Engine::Event<int> OnNewWavePVP;

  /// The difficulty index of the wave that follows wave `w` (-1 before the first), given the last one made.
  static int DifficultyIndex(int w, int lastIndex);
  /// The template of a template position, kept within the list.
  int TemplateAt(int position) const;

  Engine::Ref<Corvane::LevelManager> levelManager;
  std::vector<WaveObject> listWaves;

 protected:
  void OnWake() override;

 private:
  void OnStartWave(int index);
  void ScaleHealth(Engine::Ref<Corvane::BaseEnemy> enemy) const;

  int _baseIndex = 0;
  float _currentHpCoeff = 1;
  int _currentWaveIndex = 0;
  int _generated = 0;
};
