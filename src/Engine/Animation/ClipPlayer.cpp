/*
 * Moves playheads through clips, poses the owner's objects through one rig and raises the events
 * that were passed. Each late update hands the scaled time to the subclass's Step, which calls
 * Advance for its playheads, while Switch gives a playhead another clip. Listeners run inside
 * Advance and may switch the very playhead being advanced, so it works on its own copies and looks
 * for a change before each event.
 */
#include "Engine/Animation/ClipPlayer.h"

#include "Engine/Scene/Describe.h"

namespace Engine {
namespace {

// Sixty steps of a sixtieth must reach a key at one second.
constexpr double kTolerance = 1e-4;

}  // namespace

REGISTER_COMPONENT(ClipPlayer);

void ClipPlayer::Describe(Schema<ClipPlayer>& schema) {
  schema.Field("clips", &ClipPlayer::clips_);
  schema.Field("speed", &ClipPlayer::speed);
  schema.Field("realTime", &ClipPlayer::realTime);
  schema.Field("on", &ClipPlayer::on);
}

void ClipPlayer::CheckContent() const {
  CheckChannels(clips_);
  for (const auto& [event, calls] : on) {
    // Captured by name, since clang before 16 cannot capture a structured binding.
    const auto hasEvent = [&event = event](const SharedClip& clip) {
      return std::ranges::count(clip->events, event, &Clip::Cue::name) > 0;
    };
    if (std::ranges::none_of(clips_.All(), hasEvent)) ReportProblem("no clip has the event '" + event + "'");
  }
}

void ClipPlayer::CheckChannels(const ClipSet& clips) const {
  for (const SharedClip& clip : clips.All()) {
    for (const Channel& channel : clip->channels) {
      const std::string problem = Rig::ProblemWith(Owner(), channel);
      if (!problem.empty()) ReportProblem("in clip '" + clip->name + "', " + problem);
    }
  }
}

// Without `moved`, a clip of length 0 would count as finished before its first step.
bool ClipPlayer::Playhead::IsFinished() const { return clip && !loop && moved && time + kTolerance >= clip->length; }

void ClipPlayer::Switch(Playhead& head, SharedClip clip, bool loop) {
  const Playhead before = std::exchange(head, {clip, loop});
  // Runs before the new pose. Channels that the new clip also drives stay as they are, so the rig
  // keeps their rest values from before the first clip.
  if (before.clip) rig_.Release(*before.clip, clip.get());
  Pose(head);
}

bool ClipPlayer::Advance(Playhead& head, float seconds) {
  if (!head.clip || seconds <= 0) return false;
  const SharedClip clip = head.clip;
  const bool wasFinished = head.IsFinished();
  // A length of 0 cannot loop, as it would be a divisor below.
  const bool loops = head.loop && clip->length > 0;
  // An event at 0 belongs to the first step.
  const double from = std::exchange(head.moved, true) ? head.time + kTolerance : -1;
  // The copy also reveals a listener that has restarted the same clip, since the head's time then
  // differs.
  const double time = head.time += seconds;
  const double to = time + kTolerance;
  const auto overtaken = [&] { return head.clip != clip || head.time != time; };
  Pose(head);

  // With a length of 1, a step from 0.9 to 1.1 visits loops 0 and 1, so events at 0.95 and at 0.05
  // both fire.
  const auto loopAt = [&](double at) { return loops ? std::floor(std::max(at, 0.0) / clip->length) : 0; };
  // After a long gap, only the last loops' events are made up for.
  for (double loop = std::max(loopAt(from), loopAt(to) - 1); loop <= loopAt(to); ++loop) {
    for (const Clip::Cue& event : clip->events) {
      const double at = loop * clip->length + event.time;
      // The range leaves out `from` and takes in `to`. The next step starts at this `to`, so an
      // event on the border fires once.
      if (at > from && at <= to && !overtaken()) Fire(event.name);
    }
  }
  return !overtaken() && (loops ? loopAt(to) > loopAt(from) : !wasFinished && head.IsFinished());
}

void ClipPlayer::Pose(const Playhead& head) {
  const SharedClip clip = head.clip;
  if (!clip || !clip->by.empty()) return;
  const double time = head.moved ? head.time + kTolerance : 0;
  rig_.Pose(Owner(), *clip, static_cast<float>(head.loop && clip->length > 0 ? std::fmod(time, clip->length) : time));
}

void ClipPlayer::OnLateUpdate() { Step(speed * (realTime ? Time::RealDelta() : Time::Delta())); }

void ClipPlayer::Fire(const std::string& event) {
  if (const auto bound = on.find(event); bound != on.end()) bound->second.Raise();
  Fired.Raise(event);
}

}  // namespace Engine
