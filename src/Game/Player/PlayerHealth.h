#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Corvane/Core/LevelManagerCore.h"
#include "Game/Corvane/Core/QuickAccess/APlayerHealth.h"

/// The plane's health, from its fly-in to its death. After each hit it is immune for a moment.
class PlayerHealth : public Corvane::QuickAccess::APlayerHealth {
 public:
  static void Describe(Engine::Schema<PlayerHealth>& schema);

  /// Keeps to 0 to `maxHP`. Every write of 0 or less is a game over.
  void SetCurrentHP(int hp) override;
  void Respawn() override;
  void DestroyCallback() override;
  void SubscribeCallback() override;
  /// No immunity follows.
  void TakeDamage(int damage) override;
  void OnTriggerEnter(Engine::Collider& other) override;
  virtual void GameOver();

  /// Seconds of immunity after a hit.
  float delayTakeDame = 1;
  Engine::Template deathEffect;
  Engine::Template hitParticle;
  // The fly-in goes from `startPos` to `spawnPos`.
  Engine::Vec2 spawnPos{0};
  Engine::Vec2 startPos{0};

 protected:
  void OnStart() override;

 private:
  void OnGameStateChanged(Corvane::GameStateType obj);
  void OnFlownIn();
  /// Takes the bullet out of the game, and returns what it costs the plane.
  int Absorb(Engine::Object& shot) const;
  /// Replaces any immunity that is running. After a victory it does not end.
  Engine::Task BeImmuneFor(float seconds);

  Engine::Task immunity_;
  bool hasWon_ = false;
};
