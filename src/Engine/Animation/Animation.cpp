/*
 * Plays clips through a single playhead. Starting, changing and stopping all go through Switch,
 * while Step advances the time and moves on to the clip named by next.
 */
#include "Engine/Animation/Animation.h"

#include "Engine/Scene/Describe.h"

namespace Engine {

REGISTER_COMPONENT(Animation);

void Animation::Describe(Schema<Animation>& schema) {
  schema.Extends<ClipPlayer>();
  schema.Field("playOnEnable", &Animation::playOnEnable);
  schema.Operation("Play", &Animation::Play);
  schema.Operation("Stop", &Animation::Stop);
}

void Animation::Play() {
  if (const SharedClip first = clips_.First()) PlayClip(first->name);
}

void Animation::PlayClip(const std::string& name) {
  if (const SharedClip clip = clips_.Find(name)) Switch(head_, clip, clip->loop);
}

void Animation::Stop() { Switch(head_, nullptr, false); }

void Animation::OnEnable() {
  // A clip that was set while the component was disabled is kept, not replaced by the first.
  if (playOnEnable && !head_.clip) Play();
}

void Animation::Step(float seconds) {
  if (head_.IsFinished()) return;
  if (Advance(head_, seconds) && !head_.clip->next.empty()) PlayClip(head_.clip->next);
}

}  // namespace Engine
