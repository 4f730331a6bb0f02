#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Time/Ease.h"
#include "Engine/Time/Routine.h"

namespace Engine {

class Timeline;

/// What a tween does when it loops: start over, or go back the way it came.
enum class Loop { Restart, Yoyo };

/// Whether a tween that is killed first jumps to its end and calls its completion.
enum class Ending { Abandon, Complete };

/// A handle to a change over time; `Tweens.h` makes them. Dropping it kills nothing, and everything on an empty or
/// ended one is harmless.
///
///     Tweens::Scale(icon, 1.25f, 0.3f).Eased(Ease::OutBack).InRealTime().OnComplete(this, [this] { Unlock(); });
///
/// A tween moves from the next frame on, and reads its start value when its delay is over. It lasts until it completes,
/// is killed or its target is destroyed: hiding does not end it.
class Tween {
 public:
  static constexpr int kEndless = -1;

  Tween() = default;
  explicit Tween(Ref<Timeline> timeline) : timeline_(timeline) {}

  // ---- Options

  /// The default is `Ease::OutQuad`, and `Ease::Linear` for a sequence.
  Tween Eased(Ease ease) const;
  Tween Delayed(float seconds) const;
  Tween InRealTime(bool realTime = true) const;
  /// The end value is an offset from the start value.
  Tween Relative() const;
  /// The duration is a speed, in units a second.
  Tween BySpeed(bool bySpeed = true) const;
  /// Each way of a yo-yo counts as one.
  Tween Loops(int count, Loop loop = Loop::Restart) const;
  Tween WithId(std::string id) const;
  /// Outlives its completion, to be restarted or played backwards.
  Tween Reusable() const;

  // Each replaces the one before, and is dropped once its owner is gone.
  Tween OnStart(Lifetime owner, std::function<void()> action) const;
  Tween OnUpdate(Lifetime owner, std::function<void()> action) const;
  Tween OnComplete(Lifetime owner, std::function<void()> action) const;

  // ---- Control

  Tween Pause() const;
  /// Goes on forwards from where it is.
  void Play() const;
  /// Runs from where it is to its start, and pauses there.
  void PlayBackwards() const;
  /// Puts the start value back and pauses.
  void Rewind() const;
  void Restart() const;
  /// Jumps to the end and calls the completion. An endless tween has no end to jump to.
  void Complete() const;
  void Kill(Ending ending = Ending::Abandon) const;

  /// Not yet killed, by a call or by completing.
  bool IsAlive() const;
  bool IsPlaying() const;

  /// Lets a routine `co_await` the tween, until it completes or is killed.
  Routine Finished() const;

 private:
  friend class Sequence;

  Ref<Timeline> timeline_;
};

/// Tweens and calls laid out in time, which play as one tween. Give a tween its options before adding it; from then on
/// only the sequence controls it.
class Sequence : public Tween {
 public:
  using Tween::Tween;

  /// After everything so far.
  Sequence Append(Tween tween) const;
  /// Together with what was last appended.
  Sequence Join(Tween tween) const;
  Sequence Insert(float atSeconds, Tween tween) const;
  Sequence AppendInterval(float seconds) const;
  /// The action may rely on the sequence's owner.
  Sequence AppendCall(std::function<void()> action) const;
};

}  // namespace Engine
