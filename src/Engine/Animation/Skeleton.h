#pragma once

#include <array>
#include <string>
#include <vector>

#include "Engine/Animation/ClipPlayer.h"

namespace Engine {

/// A jointed figure whose bones are its child objects. Two tracks play at once, the second over the first, each with a
/// queue. Hiding it only pauses them.
class Skeleton : public ClipPlayer {
 public:
  static constexpr int kTracks = 2;

  static void Describe(Schema<Skeleton>& schema);

  /// Plays at once, and drops what was queued on the track.
  void SetAnimation(int track, const std::string& name, bool loop);
  /// Plays when the animation before it ends or loops, or, given a delay, that long after that one began.
  /// On an empty track it plays after the delay.
  void AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
  /// Also puts the bones back in their setup pose.
  void ClearTracks();

  /// Empty when the track is.
  std::string_view AnimationName(int track = 0) const { return tracks_.at(track).head.Name(); }
  float TrackTime(int track = 0) const { return static_cast<float>(tracks_.at(track).head.time); }

  /// An empty or unknown name is the figure as it was built.
  void SetSkin(const std::string& name);

  void CheckContent() const override;

  /// What track 0 plays to begin with, if anything.
  std::string animation;
  /// Poses, written as clips.
  ClipSet skins;

  /// These carry the animation's name. A looping one completes once a loop.
  Event<std::string> Started;
  Event<std::string> Completed;

 protected:
  void OnWake() override;
  void Step(float seconds) override;

 private:
  struct Queued {
    SharedClip clip;
    bool loop;
    float delay;
  };
  struct Track {
    Playhead head;
    std::vector<Queued> queue;
    double idleTime = 0;
  };

  void Play(const std::string& name);
  void Start(Track& track, SharedClip clip, bool loop);
  void StepTrack(Track& track, float seconds);

  std::array<Track, kTracks> tracks_;
  std::string skin_;
  Rig skinRig_;
};

}  // namespace Engine
