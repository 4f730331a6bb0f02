/*
 * Enables one randomly drawn boss turn and disables the rest, then lowers the wave's count of
 * remaining turns to match.
 */
#include "Game/Stages/Waves/RandomBossFight.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/TurnManager.h"
#include "Game/Corvane/Core/WaveManager.h"

REGISTER_COMPONENT(RandomBossFight);

void RandomBossFight::Describe(Engine::Schema<RandomBossFight>& schema) {
  schema.Field("wave", &RandomBossFight::wave).Required();
  schema.Field("listBosses", &RandomBossFight::listBosses).Required();
}

void RandomBossFight::OnWake() {
  const int chosen = Engine::Random::Range(0, static_cast<int>(listBosses.size()));
  for (int candidate = 0; candidate < std::ssize(listBosses); ++candidate)
    listBosses[candidate]->SetEnabled(candidate == chosen);
}

void RandomBossFight::OnStart() {
  // With 3 bosses, 2 are passed over, and a wave that counted 3 turns waits for 1. An empty list
  // gives -1, which the test below keeps from raising the count.
  const int passedOver = static_cast<int>(listBosses.size()) - 1;
  if (passedOver > 0) wave->SetTurnRemain(wave->TurnRemain() - passedOver);
}
