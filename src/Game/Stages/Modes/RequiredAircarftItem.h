#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

/// One aircraft slot of a mode popup: the aircraft's picture, a lock while it is not owned, a tick once the slot has
/// been played today, and the highlight of the chosen slot.
class RequiredAircarftItem : public Engine::Component {
 public:
  static void Describe(Engine::Schema<RequiredAircarftItem>& schema);

  void Init(int id, const Engine::Sprite& picture);
  void SetUsed();
  void SetUnused();
  void SetSelect(bool selected);

  int ID() const { return _id; }
  bool IsUnlocked() const { return _isUnlocked; }
  bool IsSelected() const { return _isSelected; }

  Engine::Ref<Engine::Button> _self;
  Engine::Ref<Engine::Image> art;
  Engine::Ref<Engine::Object> lockedIcon, tick, selection;

 protected:
  void OnWake() override;
  /// The aircraft may have been bought meanwhile.
  void OnEnable() override;

 private:
  void ReadOwnership();

  int _id = -1;
  bool _isUnlocked = false;
  bool _isSelected = false;
};
