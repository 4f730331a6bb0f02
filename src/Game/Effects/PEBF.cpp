/*
 * Spawns effects when the clips of an `Animation` reach given times, and moves them with their
 * parents. Play looks up `ani` and turns the set-up entries into a queue, so updates do nothing
 * before it has run. Each update then moves the due entries to `playingEffects` and places what is
 * in there.
 */
#include "Game/Effects/PEBF.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Scene/Describe.h"

void PEBF::FrameData::Describe(Engine::Schema<FrameData>& schema) {
  schema.Field("frame", &FrameData::frame);
  schema.Field("fxObj", &FrameData::fxObj);
  schema.Field("parent", &FrameData::parent);
  schema.Field("removeOnFinishClip", &FrameData::removeOnFinishClip);
}

void PEBF::EffectData::Describe(Engine::Schema<EffectData>& schema) {
  schema.Field("frames", &EffectData::frames);
  schema.Field("clip", &EffectData::clip);
}

REGISTER_COMPONENT(PEBF);

void PEBF::Describe(Engine::Schema<PEBF>& schema) {
  schema.Field("effects", &PEBF::effects);
  schema.Field("playOnEnable", &PEBF::playOnEnable);
  schema.Operation("Play", &PEBF::Play);
  schema.Operation("Stop", &PEBF::Stop);
}

void PEBF::Play() {
  ani = Owner().Get<Engine::Animation>();
  queue.clear();
  playingEffects.clear();
  for (const EffectData& effect : effects) {
    for (const FrameData& entry : effect.frames) {
      // At 30 frames a second, frame 15 is due at 0.5 seconds. Entries without an effect are left
      // out, so Spawn need not check.
      if (entry.fxObj) queue.push_back({entry, effect.clip, static_cast<float>(entry.frame) / FPS});
    }
  }
  isPlayEffect = true;
}

void PEBF::Stop() {
  for (const FxParentData& playing : playingEffects) {
    if (playing.effect) playing.effect->Destroy();
  }
  isPlayEffect = false;
}

bool PEBF::IsPlayingAnimationClip(const Engine::Animation& ani, std::string_view clip) { return ani.IsPlaying(clip); }

void PEBF::OnEnable() {
  if (playOnEnable) Play();
}

void PEBF::OnUpdate() {
  if (!isPlayEffect) return;
  // Spawning comes first, so that a new effect gets its parent's place and angle in the same
  // update.
  SpawnDue();
  Follow();
}

void PEBF::SpawnDue() {
  // A clip that is not playing stands at 0, so its entries for frame 0 are due at once.
  const auto isWaiting = [&](const QueueAction& action) {
    // An entry whose clip the `Animation` does not have stays in the queue.
    return !ani->Clips().Find(action.clip) || ani->TimeOf(action.clip) < action.time;
  };
  const auto firstDue = std::stable_partition(queue.begin(), queue.end(), isWaiting);
  // Copied out before any is spawned, since a handler of On_Spawn may call Play, which refills the
  // queue.
  const std::vector<QueueAction> due(firstDue, queue.end());
  queue.erase(firstDue, queue.end());
  for (const QueueAction& action : due) Spawn(action);
}

void PEBF::Spawn(const QueueAction& action) {
  const auto effect = Engine::Instantiate(action.fxObj);
  On_Spawn.Raise(effect);
  playingEffects.push_back({effect, action.parent ? action.parent : Owner(), action.clip, action.removeOnFinishClip});
  effect->SetActive(true);
}

void PEBF::Follow() {
  // Dropping destroyed effects first keeps the loop from using one. An effect that the loop
  // switches off leaves the list at the next update.
  std::erase_if(playingEffects,
                [](const FxParentData& playing) { return !playing.effect || !playing.effect->IsActive(); });
  for (const FxParentData& playing : playingEffects) {
    playing.effect->SetPosition(playing.parent->Position());
    playing.effect->SetAngle(playing.parent->Angle());
    if (playing.removeOnFinishClip && !IsPlayingAnimationClip(*ani, playing.clipName)) playing.effect->SetActive(false);
  }
}
