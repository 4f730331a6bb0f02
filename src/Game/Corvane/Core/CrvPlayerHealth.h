#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Corvane/Core/QuickAccess/APlayerHealth.h"

namespace Corvane {

class CrvPlayerAttack;
class CrvPlayerController;
class CrvPlayerState;

/// The kit's health part, which counts spare lives. It sits on a child of the plane.
class CrvPlayerHealth : public QuickAccess::APlayerHealth {
 public:
  static void Describe(Engine::Schema<CrvPlayerHealth>& schema);

  void Respawn() override;
  void DestroyCallback() override {}
  void SubscribeCallback() override {}
  void TakeDamage(int /*damage*/) override {}
  void OnTriggerEnter(Engine::Collider& other) override;
  virtual void Die() { GameOver(); }
  virtual void GameOver();

  Engine::Template deathEffect;
  /// Where a new life flies in from.
  Engine::Vec2 spawnPos{0};

 protected:
  void OnStart() override;

 private:
  Engine::Vec2 startPos{0};
  Engine::Ref<CrvPlayerController> playerC;
  Engine::Ref<CrvPlayerState> playerS;
  Engine::Ref<CrvPlayerAttack> playerA;
};

}  // namespace Corvane
