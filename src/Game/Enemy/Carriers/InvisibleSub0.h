#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {
class Animator;
class PolygonCollider;
class ShotController;
class SpriteRenderer;
}  // namespace Engine

/// Takes a submarine down, where it can neither be hit nor fire, and brings it up again.
class InvisibleSub0 : public Engine::Component {
 public:
  static void Describe(Engine::Schema<InvisibleSub0>& schema);

  void ShowBox();
  void HideBox();
  /// The same, for a boat drawn in layers: its end guns sit under the others.
  void ShowBoxExtend();
  void HideBoxExtend();
  /// Puts the deck guns above the hull, whether or not the boat has any of its own.
  void ShowOffGun();

  Engine::Ref<Engine::PolygonCollider> box;
  Engine::Ref<Engine::SpriteRenderer> sprite;
  std::vector<Engine::Ref<Engine::SpriteRenderer>> spriteGun;
  bool gun = false;
  Engine::Ref<Engine::ShotController> shotController;
  Engine::Ref<Engine::Animator> animShowOffGun;

 private:
  void Surface(bool up, int hullOrder);
  void OrderGuns(int ends, int middle);
};
