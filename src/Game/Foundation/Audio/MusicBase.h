#pragma once

#include <vector>

#include "Game/Foundation/Audio/AudioService.h"

/// Plays one looping track at a time. With the music switched off, the track runs on in silence.
class MusicBase : public AudioService<MusicBase> {
 public:
  static void Describe(Engine::Schema<MusicBase>& schema);

  /// The kept copy, without looking for one.
  static Engine::Ref<MusicBase> Instance() { return _instance; }

  /// Starts the track from its beginning.
  void Play(int track);
  void StopMusic();
  void OnChangeMusic(bool OnMusic);

  /// Track 0 is the menu's; the others are for battles.
  std::vector<Engine::Sound> music;

 protected:
  void OnStart() override;
};
