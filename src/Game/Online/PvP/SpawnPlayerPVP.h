#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

/// Brings the squad's main aircraft into a match, and once, when it is shot down, the backup.
class SpawnPlayerPVP : public Engine::Component {
 public:
  static void Describe(Engine::Schema<SpawnPlayerPVP>& schema);

  /// True when the backup was sent in; false once it had already been.
  bool SpawnBackup();

  /// By aircraft id.
  std::vector<Engine::Template> players;
  Engine::Ref<Engine::Object> point;

 protected:
  void OnWake() override;

 private:
  void Create(int id);
  Engine::Routine SendInBackup();

  Engine::Ref<Engine::Object> _currentPlayer;
  bool _isPlayMain = true;
};
