/*
 * Chooses one scene when the component starts, by testing static flags in a fixed order: the
 * Choithu scene first, then the boss, then the endless mode, and a campaign level when no flag is
 * set. The boss and endless branches clear their flag before they load, so that a later start does
 * not repeat the mode.
 */
#include "Game/Foundation/Routing/Loading.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/SceneLoader.h"
#include "Game/Enemy/DropGoldHandler.h"
#include "Game/Foundation/Data/GameStatistic.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Hangar/StepBarSelectPlane.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Game/Rewards/Event/EventInit.h"

REGISTER_COMPONENT(Loading);

void Loading::Describe(Engine::Schema<Loading>& schema) { schema.Field("bl", &Loading::bl).Required(); }

void Loading::OnStart() {
  if (Vuzad::Data::GameStatistic::Instance()->isChoosingLockingAirCraft || StepBarSelectPlane::isTryPlayGame) {
    bl->LoadScene("Choithu");
  } else if (ShowPopUpChoose::isFightBoss) {
    StartIntercept();
  } else {
    // Runs for the endless mode and the campaign. The other two branches skip it.
    DropGoldHandler::Instance()->Starting();
    ShowPopUpChoose::isFightEndLess ? StartAssault() : StartCampaign();
  }
}

void Loading::StartIntercept() const {
  if (EventInit::IsInitialized) EventInit::Instance()->PlayInMode(EventInit::PlayMode::INTERSEPT);
  ShowPopUpChoose::isFightBoss = false;
  bl->LoadScene("Boss");
}

void Loading::StartAssault() const {
  if (EventInit::IsInitialized) EventInit::Instance()->PlayInMode(EventInit::kAssault);
  ShowPopUpChoose::isFightEndLess = false;
  bl->LoadScene("EndLess");
}

void Loading::StartCampaign() const {
  if (EventInit::IsInitialized) EventInit::Instance()->PlayInMode(EventInit::PlayMode::CAMPAIGN);
  // openLevel 7 loads "Level7", without padding.
  bl->LoadScene("Level" + std::to_string(ShowPopUpChoose::openLevel));
  ClientDataCache::SetOpenLevel(ShowPopUpChoose::modePlay, ShowPopUpChoose::openLevel);
}
