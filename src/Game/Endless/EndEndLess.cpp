/*
 * Settles an assault once as the screen starts. It leaves the event mode and the gold drops, pays
 * the gold, adds the waves to the day's score, starts the count-up and then asks for the server
 * update. The wave count comes in through a static field that the wave counter fills during play.
 */
#include "Game/Endless/EndEndLess.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Time/Tweens.h"
#include "Engine/UI/SceneLoader.h"
#include "Engine/UI/Text.h"
#include "Game/Endless/ModeScore.h"
#include "Game/Enemy/DropGoldHandler.h"
#include "Game/Ext/OnlineCache.h"
#include "Game/Foundation/DOTweenExtension.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Game/NetSdk/Account/AccountManager.h"
#include "Game/Rewards/Event/EventInit.h"
#include "Game/Stages/End/EndGameUI.h"

namespace {

using DOTweenExtension::DOTweenExtension::DOTextInt;

constexpr float kGoldSeconds = 1;
constexpr float kWaveSeconds = 0.25f;
constexpr ModeScore kAssaultScore{ClientDataCache::AssaultWaveCleared, ClientDataCache::SetAssaultWaveCleared,
                                  OnlineCache::EndlessScore, OnlineCache::SetEndlessScore, EndEndLess::kPlausibleWaves};

}  // namespace

REGISTER_COMPONENT(EndEndLess);

void EndEndLess::Describe(Engine::Schema<EndEndLess>& schema) {
  schema.Field("textWaveCleared", &EndEndLess::textWaveCleared).Required();
  schema.Field("textGoldOwned", &EndEndLess::textGoldOwned).Required();
  schema.Field("bl", &EndEndLess::bl).Required();
  schema.Operation("ButtonMenu", &EndEndLess::ButtonMenu);
}

void EndEndLess::OnStart() {
  ShowPopUpChoose::isFightEndLess = true;
  // The event may not have been set up in this session, so its instance is asked for only after
  // the check.
  if (EventInit::IsInitialized) EventInit::Instance()->ExitMode();
  DropGoldHandler::Instance()->Exit();
  PayGold();
  // The static now holds the waves as counted: 100 stay 100, but 101 become 0. The routine reads
  // it a frame later, so the text shows the counted value.
  waveCleared = kAssaultScore.AddPlay(waveCleared);
  Run(AnimationUI(1));
  AccountManager::Instance().UpdateToServer("end_infinity", true);
}

Engine::Routine EndEndLess::AnimationUI(int fame) {
  co_await Engine::Frames(fame);
  // The gold counts up first, for a second, then the waves in a quarter of one.
  mySequence = Engine::Tweens::NewSequence(this)
                   .Append(DOTextInt(textGoldOwned, 0, EndGameUI::playerStar, kGoldSeconds))
                   .Append(DOTextInt(textWaveCleared, 0, waveCleared, kWaveSeconds));
}
