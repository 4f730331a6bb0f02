#pragma once

#include "Game/Corvane/Core/CrvBullet.h"

/// An enemy's bullet. Its damage is set when the pool makes it, and again at each wave of an assault or a PvP match.
class EnemyBullet : public Corvane::CrvBullet {
 public:
  static constexpr float kBasePower = 12;

  void Change();
  void ChangePVP(int waveIndex);

 protected:
  void OnWake() override;
};
