#pragma once

#include <map>
#include <string>

#include "Engine/Animation/Rig.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"

namespace Engine {

/// What `Animation`, `Animator` and `Skeleton` share: it plays clips on its object and the children, after the updates.
/// A name that no clip has is ignored.
class ClipPlayer : public Component {
 public:
  static void Describe(Schema<ClipPlayer>& schema);

  const ClipSet& Clips() const { return clips_; }
  void CheckContent() const override;

  float speed = 1;
  bool realTime = false;
  /// The calls that content binds to the clips' events.
  std::map<std::string, Signal<>> on;
  /// A clip has passed the event of that name.
  Event<std::string> Fired;

 protected:
  /// A place in a clip.
  struct Playhead {
    bool IsFinished() const;
    std::string_view Name() const { return clip ? std::string_view(clip->name) : ""; }

    SharedClip clip;
    bool loop = false;
    /// Goes on growing over the loops and past the end.
    double time = 0;
    bool moved = false;
  };

  virtual void Step(float seconds) = 0;

  /// Shows the first frame of `clip`, which may be null, and puts back what only the clip before it had changed.
  void Switch(Playhead& head, SharedClip clip, bool loop);
  /// Poses the objects and fires the events on the way. True when it passed the end of the clip, or of one loop, and no
  /// listener has started another.
  bool Advance(Playhead& head, float seconds);
  void Pose(const Playhead& head);
  void CheckChannels(const ClipSet& clips) const;

  ClipSet clips_;
  Rig rig_;

 private:
  void OnLateUpdate() final;
  void Fire(const std::string& event);
};

}  // namespace Engine
