/*
 * Runs all timelines from one shared list. `StepAll` gives each top-level timeline the frame's
 * time; `Step` uses up the delay and passes the new position to `Seek`, which begins the timeline
 * if needed, shows the position and reports it. A sequence seeks its parts in turn, so parts are
 * never stepped themselves. Callbacks may start, rewind or kill timelines at almost any point,
 * which is why the code checks its state again after each call out.
 */
#include "Engine/Time/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/Log.h"
#include "Engine/Time/Time.h"

namespace Engine {
namespace {

// 0.8f is a hair more than 48 steps, and must not take 49.
constexpr double kTolerance = 1e-4;
// Keeps the division in `Begin` finite when the speed given is zero.
constexpr double kSlowestSpeed = 1e-6;

// Walked by index, because callbacks add to it. Only `StepAll` removes from it, when nothing is on the stack.
std::vector<std::shared_ptr<Timeline>> timelines;

}  // namespace

// The list holds pointers, so the returned reference stays good when the list grows.
Timeline& Timeline::Start(Lifetime target, float duration, Prepare prepare) {
  return *timelines.emplace_back(std::make_shared<Timeline>(target, duration, std::move(prepare)));
}

// The count is taken first, so timelines started by a completion called from here are not visited.
// The killed ones stay listed until `StepAll` drops them.
void Timeline::KillWhere(const std::function<bool(const Timeline&)>& matches, Ending ending) {
  for (size_t i = 0, count = timelines.size(); i < count; ++i) {
    if (!timelines[i]->nested_ && matches(*timelines[i])) timelines[i]->Kill(ending);
  }
}

void Timeline::StepAll() {
  for (size_t i = 0, count = timelines.size(); i < count; ++i) timelines[i]->Step();
  // A nested timeline leaves the list but lives on, because its sequence shares ownership of it.
  std::erase_if(timelines, [](const auto& timeline) { return timeline->nested_ || !timeline->IsAlive(); });
}

// Noting the current frame makes `Step` pass over the timeline until the next one.
Timeline::Timeline(Lifetime target, float duration, Prepare prepare)
    : target_(target), duration_(std::max(duration, 0.0f)), prepare_(std::move(prepare)), playFrame_(Time::Frame()) {}

// Backwards needs a timeline that has begun, forwards one that is not complete. One already
// playing keeps its `playFrame_`, and so loses no frame.
void Timeline::Play(bool backwards) {
  if (!playing_) playFrame_ = Time::Frame();
  backwards_ = backwards;
  playing_ = backwards ? begun_ : !complete_;
}

void Timeline::Rewind() {
  if (!IsAlive()) return;
  Reset();
  waited_ = 0;
  playing_ = false;
}

// `Seek` cuts the infinite time down to `Length`, which works only for a finite number of loops.
// Counting the jump first stops any move that this call interrupts.
void Timeline::Complete() {
  if (!IsAlive() || complete_ || loops == Tween::kEndless) return;
  ++jumps_;
  Seek(std::numeric_limits<double>::infinity());
}

void Timeline::Kill(Ending ending) {
  if (ending == Ending::Complete) Complete();
  killed_ = true;
}

void Timeline::Insert(double at, Timeline& part) {
  if (part.nested_ || &part == this) return;
  part.nested_ = part.reusable = true;
  // The layout needs every part's length now.
  if (part.loops == Tween::kEndless) part.loops = 1;
  // With a speed, the length is known only after the start value has been read, so this part
  // begins early.
  if (part.bySpeed) part.Begin();

  at += part.delay;
  // The part's delay becomes part of its start. `upper_bound` keeps parts with equal starts in the
  // order they were added.
  parts_.insert(std::ranges::upper_bound(parts_, at, {}, &Part::at), {at, part.shared_from_this()});
  duration_ = std::max(duration_, at + part.Length());
}

double Timeline::Length() const {
  if (loops == Tween::kEndless) return std::numeric_limits<double>::infinity();
  return duration_ * std::max(loops, 1);
}

// With loops of 2 s, a time of 2.0 is still in loop 0, and 2.1 is in loop 1.
int64_t Timeline::LoopAt(double time) const {
  if (duration_ <= 0) return 0;
  // The instant between two loops is the end of the first.
  return static_cast<int64_t>(std::max(time - kTolerance, 0.0) / duration_);
}

void Timeline::Step() {
  if (nested_ || !IsPlaying() || playFrame_ == Time::Frame()) return;
  double delta = realTime ? Time::RealDelta() : Time::Delta();
  if (delta <= 0) return;

  if (backwards_) {
    playing_ = time_ - delta > kTolerance;
    Seek(playing_ ? time_ - delta : 0);
    return;
  }
  if (waited_ < delay) {
    waited_ += delta;
    if (waited_ + kTolerance < delay) return;
    // What is left over from the wait goes into the movement: with a delay of 0.5, reaching 0.51
    // moves the head by 0.01.
    delta = std::max(waited_ - delay, 0.0);
  }
  Seek(time_ + delta);
}

// Runs once, even if the timeline is rewound later. `onStart` comes before `prepare_`, so it can
// still set the value that the change starts from.
void Timeline::Begin() {
  if (std::exchange(begun_, true)) return;
  Notify(onStart);
  if (!prepare_ || !IsAlive()) return;
  try {
    change_ = prepare_(relative);
  } catch (...) {
    Log::CurrentException(target_.Whereabouts());
    killed_ = true;
  }
  // Until here `duration_` held the speed: a distance of 300 at 100 a second takes 3 s.
  if (bySpeed) duration_ = change_.distance / std::max(duration_, kSlowestSpeed);
}

void Timeline::Seek(double time) {
  Begin();
  const bool atEnd = time + kTolerance >= Length();
  // A sequence goes on seeking parts that it has passed; this keeps them from completing again.
  if (!IsAlive() || (atEnd && complete_)) return;
  time = atEnd ? Length() : std::max(time, 0.0);
  complete_ = false;

  const int jumps = jumps_;
  // After a jump or a kill, the times worked out below no longer hold.
  const auto overtaken = [&] { return jumps != jumps_ || !IsAlive(); };
  const int64_t previous = LoopAt(time_);
  const int64_t current = LoopAt(time);
  if (current > previous && !parts_.empty()) {
    // Takes the parts to the end of the old loop first, so that one step across the border does
    // not skip their last stretch.
    Show(previous, duration_);
    if (overtaken()) return;
    if (loop == Loop::Restart) ResetParts();
  }
  time_ = time;
  Show(current, atEnd ? duration_ : time - static_cast<double>(current) * duration_);
  if (!overtaken()) Notify(onUpdate);
  if (atEnd && !overtaken()) Finish();
}

void Timeline::Show(int64_t loopIndex, double timeInLoop) {
  float share = duration_ > 0 ? static_cast<float>(timeInLoop / duration_) : 1;
  // On the way back a share of 0.25 shows as 0.75.
  if (loop == Loop::Yoyo && loopIndex % 2 == 1) share = 1 - share;
  const float progress = Eased(ease, share);
  Apply(progress);
  ShowParts(progress * duration_);
}

void Timeline::ShowParts(double time) {
  const int jumps = jumps_;
  // Going back, the parts are walked last to first, and those whose start now lies ahead are put
  // back to their start values.
  const bool forwards = time >= std::exchange(partsTime_, time);
  for (size_t i = 0; i < parts_.size() && jumps == jumps_ && IsAlive(); ++i) {
    const Part& part = parts_[forwards ? i : parts_.size() - 1 - i];
    if (time + kTolerance >= part.at) {
      part.timeline->Seek(time - part.at);
    } else if (!forwards) {
      part.timeline->Reset();
    }
  }
}

void Timeline::Apply(float progress) {
  if (!change_.apply || !IsAlive()) return;
  try {
    change_.apply(progress);
  } catch (...) {
    Log::CurrentException(target_.Whereabouts());
    killed_ = true;
  }
}

void Timeline::Reset() {
  ++jumps_;
  time_ = 0;
  complete_ = false;
  ResetParts();
  // Does nothing before `Begin`, when there is no change to apply yet.
  Apply(0);
}

void Timeline::ResetParts() {
  partsTime_ = 0;
  // Last to first, so that of two parts which change one value the first has the last word.
  for (auto part = parts_.rbegin(); part != parts_.rend(); ++part) part->timeline->Reset();
}

void Timeline::Finish() {
  complete_ = true;
  // Cleared before the callback, so that finding it set afterwards means the callback has started
  // play again.
  playing_ = false;
  Notify(onComplete);
  // The completion may have restarted it.
  if (!reusable && !playing_) killed_ = true;
}

void Timeline::Notify(const Callback& callback) const {
  if (!callback.action || !callback.owner.IsAlive()) return;
  try {
    // A copy, because the action may replace itself.
    const std::function<void()> action = callback.action;
    action();
  } catch (...) {
    Log::CurrentException(callback.owner.Whereabouts());
  }
}

}  // namespace Engine
