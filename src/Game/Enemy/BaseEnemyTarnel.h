#pragma once

#include "Game/Corvane/Core/BaseEnemy.h"

/// The base of ordinary enemies and turrets: the kit's enemy, with the sounds of being hit and of dying.
class BaseEnemyTarnel : public Corvane::BaseEnemy {
 public:
  void OnTakeDamage(int damage) override;
};

/// Plays the sound of a hit that killed, or of one that did not.
void PlayHitSound(bool killed);
