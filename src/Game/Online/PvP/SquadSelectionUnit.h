#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Foundation/Data/AirCraftInfo.h"

namespace Engine {
class Button;
class ColorEffect;
}  // namespace Engine

/// One aircraft of the squad picker, with its main or backup mark, and a lock for an aircraft not owned.
class SquadSelectionUnit : public Engine::Component {
 public:
  static void Describe(Engine::Schema<SquadSelectionUnit>& schema);

  /// True shows the backup mark, false the main mark.
  void SetOppositeSide(bool mainSide);
  void SetSelected();
  void SetUnSelected();
  void SetStatus();
  void Lock(bool locked);

  Vuzad::Data::AirCraftKind kind = Vuzad::Data::AirCraftKind::F38Lighting;
  Engine::Ref<Engine::Object> mainChosen, backupChosen, lockedObject;
  Engine::Ref<Engine::ColorEffect> effectItem, effectAircaft;

 protected:
  void OnWake() override;
  void OnEnable() override;

 private:
  Engine::Ref<Engine::Button> _self;
  int _id = 0;
  bool _isSelected = false;
  bool _isLocked = false;
};
