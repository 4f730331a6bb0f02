#pragma once

#include "Game/Corvane/Core/WaveManager.h"

/// A wave without enemies that takes a level to its second background. The cloud is not put back, so a scene has at
/// most one.
class WaveChuyenCanh : public Corvane::WaveManager {
 public:
  void StartWave() override;
  void CheckContent() const override;
};
