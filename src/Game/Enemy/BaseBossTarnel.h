#pragma once

#include "Game/Corvane/Core/BaseEnemy.h"

/// The base of boss bodies. It sounds like any other enemy.
class BaseBossTarnel : public Corvane::BaseEnemy {
 public:
  void OnTakeDamage(int damage) override;
};
