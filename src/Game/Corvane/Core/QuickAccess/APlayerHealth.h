#pragma once

#include <algorithm>

#include "Engine/Scene/Component.h"

namespace Corvane::QuickAccess {

/// The plane's health part.
class APlayerHealth : public Engine::Component {
 public:
  static void Describe(Engine::Schema<APlayerHealth>& schema);

  virtual int CurrentHP() const { return _currentHP; }
  virtual void SetCurrentHP(int hp);
  /// What a health bar shows: the health left over the most, also while the most is still 0.
  float Share() const { return static_cast<float>(CurrentHP()) / static_cast<float>(std::max(maxHP, 1)); }
  /// Brings the plane into play, for the first time or again.
  virtual void Respawn() {}

  // These end and begin the part's own subscriptions to the level.
  virtual void DestroyCallback() = 0;
  virtual void SubscribeCallback() = 0;

  virtual void TakeDamage(int damage) = 0;

  int maxHP = 0;
  /// Raised with the change, new minus old, also when that is 0.
  Engine::Event<int> onCurrentHPChange;
  bool playerCanTakeDamage = false;
  /// No rule reads it.
  int armor = 0;

 protected:
  static constexpr int kDefaultMaxHP = 3;

  /// Tells the level that the game is over. Without a level it only leaves a line in the log.
  static void AnnounceGameOver();

 private:
  int _currentHP = 0;
};

}  // namespace Corvane::QuickAccess
