#pragma once

#include <utility>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Image;
class Popup;
}  // namespace Engine

/// The squad on the PvP panel: the main aircraft, which starts a match, and the backup that takes over once. It owns
/// the two ids, which last for the process and are saved when the panel's scene unloads.
class BattleSquadSelection : public Engine::Component {
 public:
  static constexpr char PATTERN_SQUAD[] = "{0}_{1}";
  static constexpr char KEY_SQUAD[] = "KeySquad";
  static constexpr char kSelectedSquad[] = "selected_squad";

  static void Describe(Engine::Schema<BattleSquadSelection>& schema);

  static inline int MainAircraftId = 1;
  static inline int BackupAircraftId = 0;
  static inline Engine::Event<> OnChangeSquad;

  /// The main and the backup id of a stored squad; the default squad for one that is malformed, names an aircraft
  /// past `artLength`, or names one aircraft twice.
  static std::pair<int, int> ParseSquad(const std::string& stored, int artLength);

  void SelectSquadAt(int index);
  void UpdateSquad();

  Engine::Ref<Engine::Image> mainAirCraft, backupAirCraft;
  Engine::Ref<Engine::Popup> selectionPopUp;
  Engine::Ref<Engine::Object> handChooseSquad;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ChooseFromHangar();

  int _currentMain = -1;
  int _currentBackup = -1;
  int _artLength = 0;
};
