/*
 * Switches sound and music between full volume and silence. Each has a mark object that is active
 * while it is off: `OnStart` sets the marks from the sources' volumes, and a button passes its
 * mark to `SoundOff` or `MusicOff`. `Toggle` reads the state from that mark, then changes the
 * source, the mark and the stored volume together.
 */
#include "Game/Menu/Settings/Setting.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Foundation/Audio/MusicBase.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Platform/Storage/Preferences.h"

namespace {

Engine::Ref<Engine::AudioSource> SoundSource() {
  const auto sound = SoundBase::instance();
  return sound ? sound->audioSource : Engine::Ref<Engine::AudioSource>();
}

Engine::Ref<Engine::AudioSource> MusicSource() {
  const auto music = MusicBase::instance();
  // Music on an object of another name counts as no source, so its volume is neither read nor
  // changed here.
  if (!music || music->Owner().Name() != Setting::kMusicObject) return {};
  return music->audioSource;
}

/// Turns the source on when its mark says off, and off otherwise, and stores the new volume under `key`.
void Toggle(const Engine::Ref<Engine::AudioSource>& source, Engine::Object& off, const char* key) {
  const float volume = off.IsActive() ? 1.0f : 0.0f;
  // Without a source, the mark and the stored volume still change.
  if (source) source->SetVolume(volume);
  off.SetActive(volume == 0);
  Platform::Preferences::SetFloat(key, volume);
  Platform::Preferences::Flush();
}

void MarkSilent(Engine::Object& panel, const char* path, const Engine::Ref<Engine::AudioSource>& source) {
  if (const auto mark = panel.Find(path)) mark->SetActive(source && source->Volume() == 0);
}

}  // namespace

REGISTER_COMPONENT(Setting);

void Setting::Describe(Engine::Schema<Setting>& schema) {
  schema.Operation("SoundOff", &Setting::SoundOff);
  schema.Operation("MusicOff", &Setting::MusicOff);
}

void Setting::OnStart() {
  // On an object of another name the marks are not set at start, but both operations still work.
  if (Owner().Name() != kOwnName) return;
  MarkSilent(Owner(), "Image/Sound/SoundOff", SoundSource());
  MarkSilent(Owner(), "Image/Music/MusicOff", MusicSource());
}

void Setting::SoundOff(Engine::Ref<Engine::Object> off) { Toggle(SoundSource(), *off, "Sound"); }
void Setting::MusicOff(Engine::Ref<Engine::Object> off) { Toggle(MusicSource(), *off, "Music"); }
