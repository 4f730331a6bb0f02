/*
 * Counts the assault's waves, shows the number with an effect, and mirrors both counts into the
 * end screen's static fields. Starting sets the counts, and each new-wave event then moves them on
 * together.
 */
#include "Game/Endless/AssaultWaveView.h"

#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Text.h"
#include "Game/Corvane/Core/Fu.h"
#include "Game/Endless/EndEndLess.h"
#include "Game/Foundation/Localization/ScriptLocalization.h"
#include "Game/Menu/ShowPopUpChoose.h"

REGISTER_COMPONENT(AssaultWaveView);

void AssaultWaveView::Describe(Engine::Schema<AssaultWaveView>& schema) {
  schema.Field("effectWave", &AssaultWaveView::effectWave);
  schema.Field("waveNumberText", &AssaultWaveView::waveNumberText).Required();
}

void AssaultWaveView::OnStart() {
  // With 4 waves cleared earlier, this play opens on wave 5.
  _currentWaveNumber = ShowPopUpChoose::theStarterWaveCleared + 1;
  // The statics outlive the scene, so the last play's values must be replaced here.
  EndEndLess::waveCleared = 0;
  EndEndLess::currentWave = _currentWaveNumber;
  Show();
  OnNewWave.Subscribe(this, &AssaultWaveView::OnNewWaveStarted);
}

// The event is static too, and would otherwise keep a subscriber that is gone.
void AssaultWaveView::OnDestroy() { OnNewWave.Unsubscribe(this); }

void AssaultWaveView::OnNewWaveStarted() {
  ++_currentWaveNumber;
  ++_numberWaveCleared;
  Show();
  waveNumberText->Owner().SetActive(true);
  EndEndLess::waveCleared = _numberWaveCleared;
  EndEndLess::currentWave = _currentWaveNumber;
}

void AssaultWaveView::Show() {
  Corvane::Fu::SpawnExplosion(effectWave, {0, 0});
  waveNumberText->SetText(Engine::Format(ScriptLocalization::wave(), _currentWaveNumber));
}
