/*
 * Gives each source a number that groups its voices in the audio code, so one call can stop or
 * adjust them all.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Scene/Describe.h"

namespace Engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Schema<AudioSource>& schema) {
  schema.Field("clip", &AudioSource::clip);
  schema.Field("loop", &AudioSource::loop);
  schema.Field("volume", &AudioSource::volume_);
  schema.Operation("Play", &AudioSource::Play);
  schema.Operation("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
  // Stops before the test, so playing on a hidden object still silences what was running.
  Stop();
  if (!Owner().IsActiveInHierarchy()) return;
  // An empty clip plays nothing, so it never counts as looping.
  looping_ = loop && clip;
  Audio::Play(id_, clip, volume_, 1, loop);
}

void AudioSource::PlayOneShot(const Sound& sound, float volumeScale) {
  if (Owner().IsActiveInHierarchy()) Audio::Play(id_, sound, volume_, volumeScale, /*loop=*/false);
}

void AudioSource::Stop() {
  looping_ = false;
  Audio::Stop(id_);
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  Audio::SetVolume(id_, volume_);
}

}  // namespace Engine
