/*
 * Fills the popup with the chosen aircraft's details when it is enabled, and starts the trial
 * flight. Enabling redraws only if the aircraft or the language differs from the pair kept in
 * currentInforIndex and shownLanguage_. Refresh also sets isComingSoon, which OnClickTry reads to
 * refuse the flight.
 */
#include "Game/Menu/Hangar/AircraftInformation.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Localization.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Helper.h"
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
  const std::string_view language = Engine::Localization::CurrentLanguage();
  // Both must match to skip the work: the same aircraft in another language still needs new texts.
  if (current == static_cast<int>(currentInforIndex) && language == shownLanguage_) return;
  currentInforIndex = static_cast<AirCraftKind>(current);
  shownLanguage_ = language;
  Refresh(current);
}

void AircraftInformation::Refresh(int index) {
  const Vuzad::Data::AirCraftInfo& aircraft =
      AirCraftHandler::Instance()->GetAirCraft(static_cast<AirCraftKind>(index));
  // A rank of 1 shows no star: the stars count the ranks above the first.
  for (int i = 0; i < std::ssize(StarObjects); ++i) StarObjects[i]->SetActive(i < aircraft.starRank - 1);
  // An aircraft beyond the end of the art list shows the last picture: with 5 pictures, index 7
  // gives 4. An empty list gives -1.
  const int shown = index < std::ssize(ListAircraft) ? index : static_cast<int>(ListAircraft.size()) - 1;
  Helper::ShowOnly(ListAircraft, shown);
  aircraftName->SetText(aircraft.name);
  aircraftDesc->SetText(Description(index, aircraft));
  // The name itself is the mark of an aircraft that cannot be flown yet. AircraftItem compares
  // with the same constant, so the cell and the popup agree.
  isComingSoon = aircraft.name == AircraftItem::kComingSoon;
}

std::string AircraftInformation::Description(int index, const Vuzad::Data::AirCraftInfo& aircraft) {
  // The table's description is English; a term per aircraft, where there is one, gives it in the player's language.
  const std::string term = "aircraft_desc_" + std::to_string(index);
  // Aircraft 3 looks for "aircraft_desc_3" and falls back to the table's text when there is no
  // such term.
  return Engine::Localization::Has(term) ? Engine::Localization::Get(term) : aircraft.description;
}

void AircraftInformation::OnClickTry() {
  SoundBase::Play(&SoundBase::Click);
  if (isComingSoon) return;
  // Set before the load, on a static member, so that it outlives the change of scene.
  StepBarSelectPlane::isTryPlayGame = true;
  Engine::Scenes::Load("Loading");
}
