/*
 * Shows one aircraft on the map, first the one that AirCraftHandler names for it and then each one
 * the player chooses.
 */
#include "Game/Menu/Map/ChangeAnimationCharacter.h"

#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Helper.h"
#include "Game/Menu/ShowPopUpChoose.h"

using Vuzad::Data::AirCraftHandler;

REGISTER_COMPONENT(ChangeAnimationCharacter);

void ChangeAnimationCharacter::Describe(Engine::Schema<ChangeAnimationCharacter>& schema) {
  schema.Field("anim", &ChangeAnimationCharacter::anim).Required();
}

void ChangeAnimationCharacter::OnStart() {
  Show(AirCraftHandler::Instance()->GetAirCraftUnlockedToShowInMap());
  AirCraftHandler::ChooseAirCraftSuccess.Subscribe(
      this, [this](Vuzad::Data::AirCraftKind kind) { Show(static_cast<int>(kind)); });
}

// Also stores the number in ShowPopUpChoose::curPlayer, so that the popup's static value agrees
// with the look on show. The same number is handed on with `anim`, whose order therefore has to
// follow AirCraftKind.
void ChangeAnimationCharacter::Show(int aircraft) {
  ShowPopUpChoose::curPlayer = aircraft;
  Helper::ShowOnly(anim, aircraft);
}
