#pragma once

#include "Game/Corvane/Core/CrvBullet.h"

/// A bullet of the intercept boss, which hits harder the better the aircraft that faces it.
class BossBullet : public Corvane::CrvBullet {
 protected:
  void OnWake() override;
};
