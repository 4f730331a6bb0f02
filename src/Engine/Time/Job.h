#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Time/Routine.h"

namespace Engine {

/// A timer or a routine in the scheduler. Code outside the engine holds a `Task` instead.
class Job final : public Tracked {
 public:
  static constexpr int kEndless = -1;

  Job(Lifetime owner, float firstDelay, float interval, std::function<void()> action);
  Job(Lifetime owner, Routine routine);

  bool IsOver() const { return over_ || !owner_.IsAlive(); }
  bool IsDue() const;
  bool AwaitsEndOfFrame() const { return wait_.kind == Wait::Kind::EndOfFrame; }

  /// Calls the timer's action, or runs the routine to its next wait.
  void Fire();
  void WaitFor(Wait wait);
  void UseRealTime();
  void Cancel() { over_ = true; }
  void Complete();

  int callsLeft = kEndless;
  std::function<void()> onEnd;
  std::string tag;

 private:
  double Clock() const;
  void FireTimer();
  void FireRoutine();
  void Resume(Routine::Handle routine);
  void Guarded(const std::function<void()>& action) const;

  Lifetime owner_;
  bool over_ = false;
  Wait wait_{Wait::Kind::Frames};
  double deadline_ = 0;
  int64_t waitFrame_ = 0;

  float interval_ = 0;
  std::function<void()> action_;
  std::optional<Routine> routine_;
};

}  // namespace Engine
