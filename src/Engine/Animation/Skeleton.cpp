/*
 * Plays clips on two tracks that share one rig, over a skin held by a second rig. A step advances
 * each track in turn, so the later one writes last, and then starts at most one queued clip on it.
 * Each rig remembers the values it finds as the rest pose, so the skin must be laid while no
 * animation is applied.
 */
#include "Engine/Animation/Skeleton.h"

#include "Engine/Scene/Describe.h"

namespace Engine {

REGISTER_COMPONENT(Skeleton);

void Skeleton::Describe(Schema<Skeleton>& schema) {
  schema.Extends<ClipPlayer>();
  schema.Field("animation", &Skeleton::animation);
  schema.Field("skins", &Skeleton::skins);
  schema.Field("skin", &Skeleton::skin_);
  schema.Operation("Play", &Skeleton::Play);
  schema.Operation("SetSkin", &Skeleton::SetSkin);
}

void Skeleton::SetAnimation(int track, const std::string& name, bool loop) {
  const SharedClip clip = clips_.Find(name);
  if (!clip) return;
  tracks_.at(track).queue.clear();
  Start(tracks_.at(track), clip, loop);
}

void Skeleton::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  const SharedClip clip = clips_.Find(name);
  if (!clip) return;
  Track& chosen = tracks_.at(track);
  // The delay counts from this call. After 5 idle seconds, a delay of 1 would otherwise be over at
  // once.
  if (chosen.queue.empty()) chosen.idleTime = 0;
  chosen.queue.push_back({clip, loop, delay});
}

void Skeleton::ClearTracks() {
  for (Track& track : tracks_) {
    track.queue.clear();
    Switch(track.head, nullptr, false);
  }
}

void Skeleton::SetSkin(const std::string& name) {
  // The skin lies under the animations, so they step aside while it changes.
  for (const Track& track : tracks_) {
    if (track.head.clip) rig_.Release(*track.head.clip);
  }
  if (const SharedClip before = skins.Find(skin_)) skinRig_.Release(*before);
  skin_ = name;
  if (const SharedClip skin = skins.Find(skin_)) skinRig_.Pose(Owner(), *skin, 0);
  // Posing again saves the new skin's values as the rest pose to return to.
  for (const Track& track : tracks_) Pose(track.head);
}

void Skeleton::CheckContent() const {
  ClipPlayer::CheckContent();
  CheckChannels(skins);
  if (!animation.empty() && !clips_.Find(animation)) ReportProblem("there is no clip '" + animation + "'");
  if (!skin_.empty() && !skins.Find(skin_)) ReportProblem("there is no skin '" + skin_ + "'");
}

void Skeleton::OnWake() {
  SetSkin(skin_);
  // What was set or queued before waking takes precedence over the default animation.
  if (!tracks_[0].head.clip && tracks_[0].queue.empty()) Play(animation);
}

void Skeleton::Step(float seconds) {
  for (Track& track : tracks_) StepTrack(track, seconds);
}

void Skeleton::Play(const std::string& name) {
  if (const SharedClip clip = clips_.Find(name)) SetAnimation(0, name, clip->loop);
}

void Skeleton::Start(Track& track, SharedClip clip, bool loop) {
  Switch(track.head, clip, loop);
  Started.Raise(clip->name);
}

void Skeleton::StepTrack(Track& track, float seconds) {
  track.idleTime += seconds;
  const SharedClip clip = track.head.clip;
  const bool completed = Advance(track.head, seconds);
  // Advance returns false for an empty head, so `clip` is not null here.
  if (completed) Completed.Raise(clip->name);
  // A listener may have set another animation, which has not moved yet.
  if (track.queue.empty() || (track.head.clip && !track.head.moved)) return;

  const Queued next = track.queue.front();
  // The head's time grows across loops, so a delay of 2.5 behind a looping clip of length 1 runs
  // out in its third loop.
  const double waited = track.head.clip ? track.head.time : track.idleTime;
  const bool ended = completed || !track.head.clip || track.head.IsFinished() || track.head.clip->length == 0;
  // A delay above 0 replaces the wait for the end, even if the clip finished earlier. IsFinished
  // covers a clip that ended in a former step, before this entry was queued.
  if (next.delay > 0 ? waited < next.delay : !ended) return;
  // Removed before the start, because a listener of Started may change the queue.
  track.queue.erase(track.queue.begin());
  Start(track, next.clip, next.loop);
}

}  // namespace Engine
