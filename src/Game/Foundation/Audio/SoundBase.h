#pragma once

#include "Game/Foundation/Audio/AudioService.h"

/// Plays every sound effect, on one source that follows the player's sound switch.
class SoundBase : public AudioService<SoundBase> {
 public:
  static void Describe(Engine::Schema<SoundBase>& schema);

  // Shorthands for `instance()->PlayOne`, which stay silent where there is no instance:
  // `SoundBase::Play(&SoundBase::Explose, 0.5f)`.
  static void Play(const Engine::Sound& clip, float volume = 1);
  static void Play(Engine::Sound SoundBase::*slot, float volume = 1);

  /// Over whatever is already playing.
  void PlayOne(const Engine::Sound& clip, float volume);
  void ClickActionSound();
  void Stop();
  void OnChangeSound(bool OnSound);

  Engine::Sound Click;
  Engine::Sound Explose;
  Engine::Sound Item;
  Engine::Sound Gochu;
  Engine::Sound StartLevel;
  Engine::Sound vacham;  // a hit that does not kill
  Engine::Sound PlaneEnemy;
  Engine::Sound PichUpStar;
  Engine::Sound ExploseBoss;
  Engine::Sound Lose;
  Engine::Sound Dapsao;  // a medal landing
  Engine::Sound CompleteMission;
  Engine::Sound WarningBossShip;
  Engine::Sound ChonMode;  // choosing a mode
  Engine::Sound ButtonSetting;
  Engine::Sound EndBoss;
  Engine::Sound upgradeClickStar;
  Engine::Sound upgradeClickGem;
  Engine::Sound unlockPlane;
  Engine::Sound switchPlane;
  Engine::Sound openLuckyBox;

 protected:
  void OnStart() override;
};
