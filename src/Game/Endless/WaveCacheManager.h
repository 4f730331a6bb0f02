#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace Corvane {
class BaseEnemy;
class LevelManager;
}  // namespace Corvane

/// A row of the assault's sequence: the difficulty of each of its waves, and how much tougher their enemies are.
struct ZigZag {
  static void Describe(Engine::Schema<ZigZag>& schema);

  /// Difficulty levels separated by commas, such as "1,2,2".
  std::string zigzag;
  /// Multiplies the HP of the enemies of the waves made from this row.
  float coeff = 1;
};

/// The wave templates of one difficulty level.
struct GOContainer {
  static void Describe(Engine::Schema<GOContainer>& schema);

  int hardLevel = 0;
  std::vector<Engine::Template> gos;
};

/// Makes the assault endless. The first row's waves are there from the start; then each time a wave starts, the next
/// one of the sequence is drawn and put at the end, and the last row repeats for ever. So the level never runs out of
/// waves, and never announces a victory.
class WaveCacheManager : public Engine::Component {
 public:
  static void Describe(Engine::Schema<WaveCacheManager>& schema);

  Engine::Ref<Corvane::LevelManager> levelManager;
  std::vector<ZigZag> zigZags;
  std::vector<GOContainer> waveTemplateSets;

  std::map<int, GOContainer> difficultyToGOContainer;
  /// Each pooled enemy's HP when this first saw it, so that a reused one is not scaled twice. There are only as many
  /// as the pool has made.
  std::vector<std::pair<Engine::Ref<Corvane::BaseEnemy>, int>> EnemyToDefaultHP;
  int curZigZagIndex = 0;
  int curZigZagOffset = 0;
  /// Waves made so far, the first row's included.
  int sumWave = 0;

  /// The coefficient of the row that holds the sequence's `wave`-th entry, counting from 1; the last row's beyond.
  float CoefficientOfEntry(int wave) const;

 protected:
  void OnWake() override;
  void CheckContent() const override;

 private:
  /// Copies a random wave of that difficulty.
  Engine::Ref<Engine::Object> MakeWave(std::string_view entry);
  void OnWaveStarted(int endedWave);
  void ScaleHP(Engine::Ref<Corvane::BaseEnemy> enemy);
  int DefaultHP(const Engine::Ref<Corvane::BaseEnemy>& enemy);
};
