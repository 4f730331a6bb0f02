/*
 * Plays its configured sound through SoundBase, on request or each time it is enabled.
 */
#include "Game/Foundation/Audio/SoundCue.h"

#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Audio/SoundBase.h"

REGISTER_COMPONENT(SoundCue);

void SoundCue::Describe(Engine::Schema<SoundCue>& schema) {
  schema.Field("sound", &SoundCue::sound).Required();
  schema.Field("volume", &SoundCue::volume);
  schema.Field("playOnEnable", &SoundCue::playOnEnable);
  schema.Operation("Play", &SoundCue::Play);
}

// Needs no check of its own, as SoundBase ignores the call without an instance.
void SoundCue::Play() { SoundBase::Play(sound, volume); }

void SoundCue::OnEnable() {
  if (playOnEnable) Play();
}
