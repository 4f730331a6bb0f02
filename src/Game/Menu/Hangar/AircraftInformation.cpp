#include "Game/Menu/Hangar/AircraftInformation.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Menu/Hangar/AircraftItem.h"
#include "Game/Menu/Hangar/StepBarSelectPlane.h"

using Vuzad::Data::AirCraftHandler;
using Vuzad::Data::AirCraftKind;

REGISTER_COMPONENT(AircraftInformation);

void AircraftInformation::Describe(Engine::Schema<AircraftInformation>& schema) {
  using Self = AircraftInformation;
  schema.Field("StarObjects", &Self::StarObjects);
  schema.Field("ListAircraft", &Self::ListAircraft);
  schema.Field("aircraftName", &Self::aircraftName).Required();
  schema.Field("aircraftDesc", &Self::aircraftDesc).Required();
  schema.Operation("OnClickTry", &Self::OnClickTry);
}

void AircraftInformation::OnEnable() {
  // The content shows aircraft 0 until another is current.
  const int current = AirCraftHandler::Instance()->GetChoosingAirCraft();
  if (current == static_cast<int>(currentInforIndex)) return;
  currentInforIndex = static_cast<AirCraftKind>(current);
  Refresh(current);
}

void AircraftInformation::Refresh(int index) {
  const Vuzad::Data::AirCraftInfo& aircraft =
      AirCraftHandler::Instance()->GetAirCraft(static_cast<AirCraftKind>(index));
  // A rank of 1 shows no star: the stars count the ranks above the first.
  for (int i = 0; i < std::ssize(StarObjects); ++i) StarObjects[i]->SetActive(i < aircraft.starRank - 1);
  const int shown = index < std::ssize(ListAircraft) ? index : static_cast<int>(ListAircraft.size()) - 1;
  for (int i = 0; i < std::ssize(ListAircraft); ++i) ListAircraft[i]->SetActive(i == shown);
  aircraftName->SetText(aircraft.name);
  aircraftDesc->SetText(aircraft.description);
  isComingSoon = aircraft.name == AircraftItem::kComingSoon;
}

void AircraftInformation::OnClickTry() {
  SoundBase::Play(&SoundBase::Click);
  if (isComingSoon) return;
  StepBarSelectPlane::isTryPlayGame = true;
  Engine::Scenes::Load("Loading");
}
