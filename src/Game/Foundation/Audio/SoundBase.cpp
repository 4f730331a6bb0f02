/*
 * Plays effects over one another on a single audio source. The static Play calls find the instance
 * and pass the clip to PlayOne, so that callers need neither a reference nor a check. The sound
 * switch acts on the source's volume, which is why no playing method asks about it.
 */
#include "Game/Foundation/Audio/SoundBase.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Control.h"
#include "Game/Foundation/Data/SettingHandler.h"

REGISTER_COMPONENT(SoundBase);

void SoundBase::Describe(Engine::Schema<SoundBase>& schema) {
  schema.Field("Click", &SoundBase::Click);
  schema.Field("Explose", &SoundBase::Explose);
  schema.Field("Item", &SoundBase::Item);
  schema.Field("Gochu", &SoundBase::Gochu);
  schema.Field("StartLevel", &SoundBase::StartLevel);
  schema.Field("vacham", &SoundBase::vacham);
  schema.Field("PlaneEnemy", &SoundBase::PlaneEnemy);
  schema.Field("PichUpStar", &SoundBase::PichUpStar);
  schema.Field("ExploseBoss", &SoundBase::ExploseBoss);
  schema.Field("Lose", &SoundBase::Lose);
  schema.Field("Dapsao", &SoundBase::Dapsao);
  schema.Field("CompleteMission", &SoundBase::CompleteMission);
  schema.Field("WarningBossShip", &SoundBase::WarningBossShip);
  schema.Field("ChonMode", &SoundBase::ChonMode);
  schema.Field("ButtonSetting", &SoundBase::ButtonSetting);
  schema.Field("EndBoss", &SoundBase::EndBoss);
  schema.Field("upgradeClickStar", &SoundBase::upgradeClickStar);
  schema.Field("upgradeClickGem", &SoundBase::upgradeClickGem);
  schema.Field("unlockPlane", &SoundBase::unlockPlane);
  schema.Field("switchPlane", &SoundBase::switchPlane);
  schema.Field("openLuckyBox", &SoundBase::openLuckyBox);
  schema.Operation("ClickActionSound", &SoundBase::ClickActionSound);
  schema.Operation("Stop", &SoundBase::Stop);
}

// Takes a clip that the caller owns, such as the one in a SoundCue.
void SoundBase::Play(const Engine::Sound& clip, float volume) {
  if (const Engine::Ref<SoundBase> player = instance()) player->PlayOne(clip, volume);
}

// Takes a member of this class, which is looked up after the instance is found; a caller can thus
// name a clip even where there is no instance to hold it.
void SoundBase::Play(Engine::Sound SoundBase::*slot, float volume) {
  if (const Engine::Ref<SoundBase> player = instance()) player->PlayOne(*player.*slot, volume);
}

void SoundBase::PlayOne(const Engine::Sound& clip, float volume) { audioSource->PlayOneShot(clip, volume); }

void SoundBase::ClickActionSound() { PlayOne(Click, 1); }

void SoundBase::Stop() { audioSource->Stop(); }

void SoundBase::OnChangeSound(bool OnSound) { audioSource->SetVolume(OnSound ? 1 : 0); }

void SoundBase::OnStart() {
  using Vuzad::Data::SettingHandler;
  // Applied once here, since the subscription reports only later changes.
  OnChangeSound(SettingHandler::Instance()->isOnSound);
  SettingHandler::SoundChanged.Subscribe(this, &SoundBase::OnChangeSound);
  // Controls ask for their click through this event, so they do not need to know this class.
  Engine::Control::ClickSoundWanted.Subscribe(this, &SoundBase::ClickActionSound);
}
