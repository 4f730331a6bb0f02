/*
 * Loops one track on the object's own source and turns the music setting into that source's
 * volume.
 */
#include "Game/Foundation/Audio/MusicBase.h"

#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Data/SettingHandler.h"

REGISTER_COMPONENT(MusicBase);

void MusicBase::Describe(Engine::Schema<MusicBase>& schema) {
  schema.Field("music", &MusicBase::music);
  schema.Operation("Play", &MusicBase::Play);
  schema.Operation("StopMusic", &MusicBase::StopMusic);
}

void MusicBase::Play(int track) {
  audioSource->loop = true;
  // The tracks come from the kept copy, and at() throws for a number outside its list.
  audioSource->clip = Instance()->music.at(track);
  audioSource->Play();
}

void MusicBase::StopMusic() { audioSource->Stop(); }

void MusicBase::OnChangeMusic(bool OnMusic) { audioSource->SetVolume(OnMusic ? 1 : 0); }

void MusicBase::OnStart() {
  using Vuzad::Data::SettingHandler;
  // The event tells of later changes, so the present setting is applied by hand.
  OnChangeMusic(SettingHandler::Instance()->isOnMusic);
  SettingHandler::MusicChanged.Subscribe(this, &MusicBase::OnChangeMusic);
}
