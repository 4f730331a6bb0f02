#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Time/Tween.h"

namespace Engine {

/// The state behind a `Tween`: a play head over one change, or over the timelines of a sequence.
class Timeline final : public Tracked, public std::enable_shared_from_this<Timeline> {
 public:
  /// What a tween changes, once its start value is known.
  struct Change {
    /// Takes the eased progress.
    std::function<void(float)> apply;
    float distance = 0;
  };
  using Prepare = std::function<Change(bool relative)>;

  struct Callback {
    Lifetime owner;
    std::function<void()> action;
  };

  /// Makes one that plays from the next frame. `prepare` may be empty.
  static Timeline& Start(Lifetime target, float duration, Prepare prepare);
  /// Kills those that match, but not the parts of a sequence.
  static void KillWhere(const std::function<bool(const Timeline&)>& matches, Ending ending);
  /// The frame loop calls this.
  static void StepAll();

  Timeline(Lifetime target, float duration, Prepare prepare);

  Lifetime Target() const { return target_; }
  bool IsAlive() const { return !killed_ && target_.IsAlive(); }
  bool IsPlaying() const { return playing_ && IsAlive(); }
  bool IsComplete() const { return complete_; }

  void Play(bool backwards);
  void Pause() { playing_ = false; }
  void Rewind();
  void Complete();
  void Kill(Ending ending);

  /// The length of one loop, in seconds.
  double Duration() const { return duration_; }
  void Insert(double at, Timeline& part);

  Ease ease = Ease::OutQuad;
  float delay = 0;
  int loops = 1;
  Loop loop = Loop::Restart;
  bool realTime = false;
  bool relative = false;
  bool bySpeed = false;
  bool reusable = false;
  std::string id;
  Callback onStart, onUpdate, onComplete;
  /// Where a sequence last appended.
  double joinAt = 0;

 private:
  struct Part {
    double at;
    std::shared_ptr<Timeline> timeline;
  };

  double Length() const;
  int64_t LoopAt(double time) const;

  void Step();
  void Begin();
  void Seek(double time);
  void Show(int64_t loopIndex, double timeInLoop);
  void ShowParts(double time);
  void Apply(float progress);
  void Reset();
  void ResetParts();
  void Finish();
  void Notify(const Callback& callback) const;

  Lifetime target_;
  double duration_;
  Prepare prepare_;
  Change change_;
  std::vector<Part> parts_;  // in order of their starts

  int64_t playFrame_;
  double waited_ = 0;
  double time_ = 0;  // since the delay, over all loops
  double partsTime_ = 0;
  /// Counts the jumps of the play head, so that a move can tell that one of its callbacks has overtaken it.
  int jumps_ = 0;
  bool begun_ = false;
  bool playing_ = true;
  bool backwards_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool nested_ = false;
};

}  // namespace Engine
