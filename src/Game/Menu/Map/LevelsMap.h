#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Menu/Map/MapProgress.h"

namespace Engine {
class WaypointsMover;
}
class MapLevel;

struct LevelReachedEventArgs {
  int Number = 0;
};

/// The campaign's map of levels, and the record of the medals won on them. Its locks follow Normal progress alone.
class LevelsMap : public Engine::Component {
 public:
  enum class Translation { Teleportation, Walk };
  enum Difficulty { kNormal, kHard, kCrazy };
  using LevelEvent = Engine::Event<Engine::Ref<Engine::Component>, LevelReachedEventArgs>;

  static constexpr int kLevelCount = 50;
  static constexpr int kDifficultyCount = 3;
  /// The result code of a level with all three stars.
  static constexpr int kPerfectCode = 111;

  /// The highest unlocked level when a map was last on show.
  static inline int logLevelHighest = 1;
  /// A level was tapped.
  static inline LevelEvent LevelSelected;
  /// The aircraft arrived at a level.
  static inline LevelEvent LevelReached;

  static void Describe(Engine::Schema<LevelsMap>& schema);

  /// Empty outside the menu.
  static Engine::Ref<LevelsMap> Instance() { return _instance; }

  /// Records a won level. A stored code is never lowered.
  static void CompleteLevel(int level, int code, int mode);
  static bool IsLevelLockedAtMode(int level, int mode);
  static int MedalsAtMode(int mode);
  /// The medals of every level in every difficulty.
  static int GetCurrentTotalMedal();

  static void GoToLevel(int level);
  static void OnLevelSelected(int level);
  static bool GetIsClickEnabled() { return _instance->IsClickEnabled; }

  void Reset();
  void SetCameraToCharacter();
  void WalkToLevelInternal(int level);

  bool IsGenerated = true;
  int Count = 10;
  int LevelHighest = 1;
  /// The aircraft on the map.
  Engine::Ref<Engine::WaypointsMover> WaypointsMover;
  Engine::Ref<MapLevel> CharacterLevel;
  Translation TranslationType = Translation::Teleportation;
  bool IsClickEnabled = true;

 protected:
  void OnWake() override { _instance = this; }
  void OnEnable() override;

 private:
  static inline Engine::Ref<LevelsMap> _instance;
  static inline const std::unique_ptr<IMapProgressManager> _mapProgressManager =
      std::make_unique<PlayerPrefsMapProgressManager>();

  /// In order of number.
  std::vector<Engine::Ref<MapLevel>> Nodes() const;
  /// Throws `std::out_of_range` when there is none.
  Engine::Ref<MapLevel> Node(int level) const;
  void UpdateMapLevels();
  void PlaceCharacterToLastUnlockedLevel();
  void JumpToLevel(int level);
  void RaiseLevelReached(const MapLevel& node);
};
