#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

class AircraftBackupItem;

/// The panel on which another of the player's aircraft takes over from a lost one, for the price of a play.
class CallForBackup : public Engine::Component {
 public:
  static void Describe(Engine::Schema<CallForBackup>& schema);

  void CheckDogtag();
  /// Selects the best aircraft that is left.
  void AutoPick();
  /// The tapped item shows itself as selected; this does the rest.
  void TakeAction(int index);
  /// The replacement stays the chosen aircraft after the level. Closing the panel is up to `UIManager`.
  void CallingBackup();

  /// By aircraft index.
  std::vector<Engine::Ref<AircraftBackupItem>> items;
  Engine::Ref<Engine::Button> backupButton;
  Engine::Ref<Engine::Text> currentDogtag;

 protected:
  void OnStart() override;

 private:
  int _itemLength = 0;
  int _itemDead = 0;
  int _currentItem = 0;
};
