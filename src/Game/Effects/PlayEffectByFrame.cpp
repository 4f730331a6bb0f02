/*
 * Spawns effects when a `Skeleton`'s current animation reaches given times. Play refills the queue
 * from `effects`, on enabling if asked to and whenever an animation starts, and each update takes
 * at most one due entry out of it. Spawned effects are not tracked afterwards.
 */
#include "Game/Effects/PlayEffectByFrame.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Scene/Describe.h"

void PlayEffectByFrame::FrameData::Describe(Engine::Schema<FrameData>& schema) {
  schema.Field("Frame", &FrameData::Frame);
  schema.Field("FxObj", &FrameData::FxObj);
  schema.Field("Parent", &FrameData::Parent).Required();
  schema.Field("SetEffectIsChild", &FrameData::SetEffectIsChild);
  schema.Field("UsePool", &FrameData::UsePool);
}

void PlayEffectByFrame::EffectData::Describe(Engine::Schema<EffectData>& schema) {
  schema.Field("EffectName", &EffectData::EffectName);
  schema.Field("frames", &EffectData::frames);
  schema.Field("clip", &EffectData::clip);
}

REGISTER_COMPONENT(PlayEffectByFrame);

void PlayEffectByFrame::Describe(Engine::Schema<PlayEffectByFrame>& schema) {
  schema.Field("effects", &PlayEffectByFrame::effects);
  schema.Field("playOnEnable", &PlayEffectByFrame::playOnEnable);
  schema.Operation("Play", &PlayEffectByFrame::Play);
  schema.Operation("UpdateEffect", &PlayEffectByFrame::UpdateEffect);
}

void PlayEffectByFrame::Play() {
  // Emptied first, or entries left from an earlier run would be queued twice.
  _queue.clear();
  for (const EffectData& effect : effects) {
    for (const FrameData& entry : effect.frames) {
      if (entry.FxObj) _queue.push_back({entry, effect.clip, static_cast<float>(entry.Frame) / FPS});
    }
  }
}

void PlayEffectByFrame::UpdateEffect() {
  // The order matters: an effect whose entries all lack an object is empty only after this line,
  // and then goes too.
  for (EffectData& effect : effects) std::erase_if(effect.frames, [](const FrameData& entry) { return !entry.FxObj; });
  std::erase_if(effects, [](const EffectData& effect) { return effect.frames.empty(); });
}

void PlayEffectByFrame::OnEnable() {
  if (playOnEnable) Play();
}

void PlayEffectByFrame::OnStart() {
  ani = Owner().Get<Engine::Skeleton>();
  ani->Started.Subscribe(this, [this](const std::string&) { Play(); });
}

void PlayEffectByFrame::OnUpdate() {
  const auto due = std::ranges::find_if(_queue, [&](const QueueAction& action) {
    return action.Clip == ani->AnimationName() && action.Time <= ani->TrackTime();
  });
  if (due == _queue.end()) return;
  // Copied, because the erase makes `due` invalid. A second entry that is due now waits for the
  // next update.
  const FrameData entry = *due;
  _queue.erase(due);
  Spawn(entry);
}

void PlayEffectByFrame::Spawn(const FrameData& entry) {
  const auto effect = Engine::Instantiate(
      entry.FxObj, {.parent = entry.SetEffectIsChild ? entry.Parent : nullptr, .position = entry.Parent->Position()});
  effect->SetLocalAngle(0);
  // Only the sign of the parent's horizontal scale is taken: -2.5 gives -1, and 3 gives 1.
  effect->SetLocalScale({entry.Parent->WorldScale().x < 0 ? -1 : 1, 1});
}
