#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Game/Foundation/Data/AirCraftInfo.h"

namespace Engine {
class Button;
class ColorEffect;
class Text;
}  // namespace Engine

/// One aircraft's button on the backup panel.
class AircraftBackupItem : public Engine::Component {
 public:
  static void Describe(Engine::Schema<AircraftBackupItem>& schema);

  /// The player does not own it.
  bool IsLocked() const { return isLocked_; }

  void Lock();
  void Dead();
  void SetSelected();
  /// Shows the frame alone.
  void SetBoundSelected();
  void SetUnSelected();

  Vuzad::Data::AirCraftKind kind{};
  Engine::Ref<Engine::Text> statusText;
  Engine::Ref<Engine::Object> selected;
  Engine::Ref<Engine::ColorEffect> effectItem, effectAircaft;

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  void ShowStatus(std::string status);
  void RuleOut(std::string reason);

  Engine::Ref<Engine::Button> _self;
  bool _isSelected = false;
  bool isLocked_ = false;
};
