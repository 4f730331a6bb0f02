#pragma once

#include "Engine/Scene/Component.h"

class BattleShip;
namespace Engine {
class Animator;
class BoxCollider;
}  // namespace Engine

/// A submarine. Its turrets stay under water until it surfaces, and its hull opens to fire once they are gone.
class TauNgam : public Engine::Component {
 public:
  static void Describe(Engine::Schema<TauNgam>& schema);

  /// Surfaces, and the deck guns come up a little later.
  void SetActionTroiLen();
  void StopPatch();
  /// The turrets are gone: the hull can be hit.
  void CheckDieAllGun();

  void OnTriggerEnter(Engine::Collider& other) override;

  Engine::Ref<Engine::Animator> anim;
  Engine::Ref<Engine::BoxCollider> box;
  Engine::Ref<BattleShip> battleShip;

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  Engine::Routine RaiseGuns();
};
