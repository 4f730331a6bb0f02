/*
 * Adds a play to a mode's scores through function pointers; a refused play writes nothing.
 */
#include "Game/Endless/ModeScore.h"

#include "Engine/Core/Log.h"

int ModeScore::AddPlay(int play) const {
  if (play > plausible) {
    Engine::Log::Info("Imposible");
    return 0;
  }
  const int total = dayTotal() + play;
  setDayTotal(total);
  if (best() < total) setBest(total);
  return play;
}
