#pragma once

namespace Corvane {

/// A wave, as its level sees it.
class IWaveManager {
 public:
  virtual int TurnRemain() const = 0;
  virtual bool IsRunning() const = 0;
  /// A wave without turns. It holds the level until something calls `NextWave`.
  virtual bool IsDelayWave() const = 0;
  virtual void StartWave() = 0;
  virtual void EndWave() = 0;

 protected:
  ~IWaveManager() = default;
};

}  // namespace Corvane
