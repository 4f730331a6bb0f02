/*
 * Starts a trial flight by choosing the aircraft, marking the game as a trial and loading the next
 * scene.
 */
#include "Game/Rewards/Event/EventPresentAircraft.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Menu/Hangar/StepBarSelectPlane.h"

REGISTER_COMPONENT(EventPresentAircraft);

void EventPresentAircraft::Describe(Engine::Schema<EventPresentAircraft>& schema) {
  schema.Operation("OnClickTryPlaneEvent", &EventPresentAircraft::OnClickTryPlaneEvent);
}

// The index is cast straight to AirCraftKind, so the button has to pass one of its values.
void EventPresentAircraft::OnClickTryPlaneEvent(int index) {
  Vuzad::Data::AirCraftHandler::Instance()->ChooseAirCraft(static_cast<Vuzad::Data::AirCraftKind>(index));
  StepBarSelectPlane::isTryPlayGame = true;
  Engine::Scenes::Load("Loading");
  SoundBase::Play(&SoundBase::Click);
}
