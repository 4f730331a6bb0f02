/*
 * Opens the campaign map on a click, by handing its popup name to KivManager, and plays the click
 * sound.
 */
#include "Game/Menu/Navigation/ButtonPlay.h"

#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Menu/Popups/KivManager.h"

REGISTER_COMPONENT(ButtonPlay);

void ButtonPlay::Describe(Engine::Schema<ButtonPlay>& schema) {
  schema.Operation("OnClickPlay", &ButtonPlay::OnClickPlay);
}

void ButtonPlay::OnClickPlay() {
  KivManager::Instance()->OpenPopup(kMapPopup);
  SoundBase::Play(&SoundBase::Click);
}
