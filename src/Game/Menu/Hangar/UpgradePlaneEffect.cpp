/*
 * Plays the particle burst that belongs to the chosen aircraft, picked from a small table by the
 * aircraft's number.
 */
#include "Game/Menu/Hangar/UpgradePlaneEffect.h"

#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Data/AirCraftHandler.h"

REGISTER_COMPONENT(UpgradePlaneEffect);

void UpgradePlaneEffect::Describe(Engine::Schema<UpgradePlaneEffect>& schema) {
  using Self = UpgradePlaneEffect;
  schema.Field("plane1", &Self::plane1);
  schema.Field("plane2", &Self::plane2);
  schema.Field("plane3", &Self::plane3);
  schema.Field("plane4", &Self::plane4);
  schema.Operation("RunParticle", &Self::RunParticle);
}

void UpgradePlaneEffect::RunParticle() {
  // The first two aircraft share a burst.
  const Engine::Ref<Engine::ParticleSystem> bursts[] = {plane1, plane1, plane2, plane3, plane4};
  const int current = Vuzad::Data::AirCraftHandler::Instance()->GetChoosingAirCraft();
  // Aircraft 0 and 1 play plane1, 2 plays plane2 and 4 plays plane4. From 5 on the table has no
  // entry and nothing plays, and an unset field is skipped in the same way.
  if (current < std::ssize(bursts) && bursts[current]) bursts[current]->Play();
}
