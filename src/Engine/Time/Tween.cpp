/*
 * Passes each call on a handle to the `Timeline` behind it, and does nothing if there is none.
 * Options write straight into the timeline's fields and return a copy of the handle, which is what
 * lets them be chained. `Sequence` lays its parts out through `Timeline::Insert`, with `joinAt`
 * remembering where the last appended one starts.
 */
#include "Engine/Time/Tween.h"

#include "Engine/Time/Timeline.h"

namespace Engine {
namespace {

// Holds its own `Ref`, so it does not depend on the handle it came from. The reference is tested
// again after each frame, since the timeline may be gone by then. A reusable timeline stays alive
// when it completes, hence the separate test for that.
Routine WhileUnfinished(Ref<Timeline> timeline) {
  while (timeline && timeline->IsAlive() && !timeline->IsComplete()) co_await NextFrame();
}

}  // namespace

Tween Tween::Eased(Ease ease) const {
  if (timeline_) timeline_->ease = ease;
  return *this;
}

// `Insert` adds the delay to the start of a part, so setting it after that has no effect.
Tween Tween::Delayed(float seconds) const {
  if (timeline_) timeline_->delay = seconds;
  return *this;
}

Tween Tween::InRealTime(bool realTime) const {
  if (timeline_) timeline_->realTime = realTime;
  return *this;
}

Tween Tween::Relative() const {
  if (timeline_) timeline_->relative = true;
  return *this;
}

Tween Tween::BySpeed(bool bySpeed) const {
  if (timeline_) timeline_->bySpeed = bySpeed;
  return *this;
}

Tween Tween::Loops(int count, Loop loop) const {
  if (timeline_) timeline_->loops = count;
  if (timeline_) timeline_->loop = loop;
  return *this;
}

Tween Tween::WithId(std::string id) const {
  if (timeline_) timeline_->id = std::move(id);
  return *this;
}

Tween Tween::Reusable() const {
  if (timeline_) timeline_->reusable = true;
  return *this;
}

Tween Tween::OnStart(Lifetime owner, std::function<void()> action) const {
  if (timeline_) timeline_->onStart = {owner, std::move(action)};
  return *this;
}

Tween Tween::OnUpdate(Lifetime owner, std::function<void()> action) const {
  if (timeline_) timeline_->onUpdate = {owner, std::move(action)};
  return *this;
}

Tween Tween::OnComplete(Lifetime owner, std::function<void()> action) const {
  if (timeline_) timeline_->onComplete = {owner, std::move(action)};
  return *this;
}

Tween Tween::Pause() const {
  if (timeline_) timeline_->Pause();
  return *this;
}

void Tween::Play() const {
  if (timeline_) timeline_->Play(/*backwards=*/false);
}

void Tween::PlayBackwards() const {
  if (timeline_) timeline_->Play(/*backwards=*/true);
}

void Tween::Rewind() const {
  if (timeline_) timeline_->Rewind();
}

void Tween::Complete() const {
  if (timeline_) timeline_->Complete();
}

void Tween::Kill(Ending ending) const {
  if (timeline_) timeline_->Kill(ending);
}

// The rewind must come first: it clears the completed state, with which `Play` would not run. It
// also makes the delay run again.
void Tween::Restart() const {
  Rewind();
  Play();
}

bool Tween::IsAlive() const { return timeline_ && timeline_->IsAlive(); }

bool Tween::IsPlaying() const { return timeline_ && timeline_->IsPlaying(); }

Routine Tween::Finished() const { return WhileUnfinished(timeline_); }

Sequence Sequence::Append(Tween tween) const {
  // Moves the joining point to the present end. After appending 1 s and then 2 s, a `Join` starts
  // at 1 and the next `Append` at 3.
  if (timeline_) timeline_->joinAt = timeline_->Duration();
  return Join(tween);
}

Sequence Sequence::Join(Tween tween) const {
  if (timeline_ && tween.timeline_) timeline_->Insert(timeline_->joinAt, *tween.timeline_);
  return *this;
}

// Leaves `joinAt` alone, so a later `Join` still goes with the last appended tween.
Sequence Sequence::Insert(float atSeconds, Tween tween) const {
  if (timeline_ && tween.timeline_) timeline_->Insert(atSeconds, *tween.timeline_);
  return *this;
}

// A timeline without a change just takes up time.
Sequence Sequence::AppendInterval(float seconds) const { return Append(Tween(Timeline::Start(kForever, seconds, {}))); }

Sequence Sequence::AppendCall(std::function<void()> action) const {
  if (!timeline_) return *this;
  // The action is the completion of a part with no length. Its owner is the sequence's target, so
  // it is not called once that is gone.
  return Append(Tween(Timeline::Start(kForever, 0, {})).OnComplete(timeline_->Target(), std::move(action)));
}

}  // namespace Engine
