/*
 * Pays out a finished play and leads back to the menu, by the button or by the back key.
 */
#include "Game/Endless/ModeEndScreen.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/SceneLoader.h"
#include "Game/Foundation/Audio/MusicBase.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Stages/End/EndGameUI.h"

void ModeEndScreen::PayGold() {
  if (const auto music = MusicBase::instance()) music->StopMusic();
  SoundBase::Play(&SoundBase::EndBoss);
  // Each call adds the play's gold again, so a screen must call this just once.
  Vuzad::Data::GameUnit::Instance()->AddStar(EndGameUI::playerStar);
}

void ModeEndScreen::ButtonMenu() {
  bl->LoadScene("Menu");
  // Ends a count-up that may still be running.
  mySequence.Kill();
}

void ModeEndScreen::OnUpdate() {
  if (Engine::Input::BackWentDown()) Engine::Scenes::Load("Menu");
}
