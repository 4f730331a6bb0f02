/*
 * Runs the menu scene: on start it brings the counters, the map and the popups in line with the
 * static play state, and afterwards it turns button presses into pages and popups of `KivManager`.
 * Several of the statics are one-time flags that `OnStart` uses up on the way, such as the win
 * that makes the map's aircraft walk on. Taps on the map arrive through `LevelsMap::LevelSelected`
 * while the component is enabled, and write the chosen level to the statics and to
 * `ClientDataCache`.
 */
#include "Game/Menu/ShowPopUpChoose.h"

#include "Engine/Application.h"
#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/MapCamera.h"
#include "Engine/UI/Text.h"
#include "Game/Analytics/FirebaseLogger.h"
#include "Game/Foundation/Audio/MusicBase.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/DogTagHandler.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Helper.h"
#include "Game/Foundation/Logger.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Hangar/StepBarSelectPlane.h"
#include "Game/Menu/Map/LevelsMap.h"
#include "Game/Menu/Map/SetLastLevelUnlock.h"
#include "Game/Menu/Navigation/ScrollMenuManager.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Menu/Popups/KivPopupStack.h"
#include "Game/NetSdk/Account/AccountManager.h"
#include "Game/Online/Profile/ProfileRanking.h"

using Engine::Object;
using Engine::Ref;
using Vuzad::Data::GameUnit;

namespace {

constexpr int kMenuTrack = 0;
constexpr float kReopenDelay = 0.5f;
constexpr float kWalkOnDelay = 0.5f;

// Shows the object at `shown` and hides the others among the first `count`; objects beyond that
// are left as they are. With a count of 3 and five objects, index 1 shows the second, hides the
// first and third, and does not touch the last two. An index outside the range hides all that the
// loop reaches. Empty entries are skipped but keep their place in the numbering.
void ShowOnly(int shown, const std::vector<Ref<Object>>& objects, size_t count) {
  for (size_t i = 0; i < std::min(count, objects.size()); ++i) {
    if (objects[i]) objects[i]->SetActive(static_cast<int>(i) == shown);
  }
}

}  // namespace

REGISTER_COMPONENT(ShowPopUpChoose);

// The flags of the other modes are cleared too, since one left over from an earlier play would
// still mark this one as a boss, assault, demo or trial play.
void ShowPopUpChoose::ChooseCampaignPlay(int level, int difficulty) {
  openLevel = level;
  modePlay = difficulty;
  isFightBoss = isFightEndLess = false;
  StepBarSelectPlane::isTryPlayGame = false;
  Helper::isDemo = Helper::isAssaultMode = false;
}

void ShowPopUpChoose::Describe(Engine::Schema<ShowPopUpChoose>& schema) {
  using Self = ShowPopUpChoose;
  schema.Field("TypesPackShop", &Self::TypesPackShop);
  schema.Field("LightTypesPackShop", &Self::LightTypesPackShop);
  schema.Field("textDogtag", &Self::textDogtag).Required();
  schema.Field("textStar", &Self::textStar).Required();
  schema.Field("textGem", &Self::textGem).Required();
  schema.Field("textModule", &Self::textModule);
  schema.Field("arrayStringPopUp", &Self::arrayStringPopUp);
  schema.Field("setLastLevelUnlock", &Self::setLastLevelUnlock).Required();
  schema.Field("ChestWheel", &Self::ChestWheel);
  schema.Field("LightChestWheel", &Self::LightChestWheel);
  schema.Field("uiUpgrade", &Self::uiUpgrade);
  schema.Field("uiselectMap", &Self::uiselectMap).Required();
  schema.Field("uiselectLevel", &Self::uiselectLevel).Required();
  schema.Field("modeAssault", &Self::modeAssault);
  schema.Field("modeIntercept", &Self::modeIntercept);
  schema.Field("curlevel", &Self::curlevel);
  schema.Operation("ChosseModePlay", &Self::ChosseModePlay);
  schema.Operation("ShowPopUp", &Self::ShowPopUp);
  schema.Operation("ShowMenu", &Self::ShowMenu);
  schema.Operation("ClosePopup", &Self::ClosePopup);
  schema.Operation("Play", &Self::Play);
  schema.Operation("FightBoss", &Self::FightBoss);
  schema.Operation("PlayEndLess", &Self::PlayEndLess);
  schema.Operation("Ranking", &Self::Ranking);
  schema.Operation("OnlineReward", &Self::OnlineReward);
  schema.Operation("OpenChargeDogTag", &Self::OpenChargeDogTag);
  schema.Operation("PlayPopUpEnoughMedal", &Self::PlayPopUpEnoughMedal);
  schema.Operation("CloseAndClearStackPopup", &Self::CloseAndClearStackPopup);
  schema.Operation("PlaySoundClick", &Self::PlaySoundClick);
  schema.Operation("TypePackShop", &Self::TypePackShop);
  schema.Operation("TypeChestWheel", &Self::TypeChestWheel);
  schema.Operation("ButtonAddStar", &Self::ButtonAddStar);
  schema.Operation("ButtonAddGem", &Self::ButtonAddGem);
  schema.Operation("Yes", &Self::Yes);
  schema.Operation("No", &Self::No);
}

void ShowPopUpChoose::OnEnable() { LevelsMap::LevelSelected.Subscribe(this, &ShowPopUpChoose::OnLevelClicked); }
// The event is a static of `LevelsMap` and does not belong to this component, so the subscription
// has to be ended here.
void ShowPopUpChoose::OnDisable() { LevelsMap::LevelSelected.Unsubscribe(this); }

void ShowPopUpChoose::OnStart() {
  // The time scale is global, so one left over from an earlier scene would otherwise go on in the
  // menu.
  Engine::Time::SetScale(1);
  if (const auto music = MusicBase::instance()) music->Play(kMenuTrack);
  StartCounters();
  // Neither mode flag is cleared here. Each stays set until a campaign level is chosen, so a
  // return to the menu brings the mode's popup back.
  if (isFightEndLess) Run(ReopenLater(modeAssault));
  if (isFightBoss) Run(ReopenLater(modeIntercept));
  SetMoveCharacter();
  ReopenPopups();
  StepBarSelectPlane::isTryPlayGame = false;
  RecordHighestLevel();
}

Engine::Routine ShowPopUpChoose::ReopenLater(Ref<Engine::Popup> popup) {
  co_await Engine::Seconds(kReopenDelay);
  // The manager is looked up after the wait, so no reference to it is held across the delay.
  KivManager::Instance()->OpenPopup(popup);
}

void ShowPopUpChoose::ReopenPopups() {
  // A flag is cleared only afterwards, since the popup reads it as it opens.
  const Ref<KivManager> menu = KivManager::Instance();
  // At most one branch runs: the upgrade popup goes before the level popup, and that before the
  // map. A flag passed over stays set, so with both the upgrade and the level flag up, this visit
  // opens the upgrade popup and leaves the level for a later one.
  if (checkGoUIUpgrade) {
    if (uiUpgrade) menu->OpenPopup(uiUpgrade);
    checkGoUIUpgrade = false;
  } else if (checkGoUISelectLevel) {
    // The map popup is opened first so that the level popup comes on top of it.
    menu->OpenPopup(uiselectMap);
    menu->OpenPopup(uiselectLevel);
    checkGoUISelectLevel = false;
  } else if (checkGoUISelectMap) {
    menu->OpenPopup(uiselectMap);
    checkGoUISelectMap = false;
  }
}

void ShowPopUpChoose::RecordHighestLevel() {
  levelHighestNormal = ClientDataCache::LevelHighestNormalMode();
  levelHighestHard = ClientDataCache::LevelHighestHardMode();
  levelHighestCrazy = ClientDataCache::LevelHighestCrazyMode();
  // `highest` is a reference to the field of the current difficulty, so the assignment below
  // updates that field as well. Any mode other than 0 and 1 falls to the crazy record.
  int& highest = modePlay == 0 ? levelHighestNormal : modePlay == 1 ? levelHighestHard : levelHighestCrazy;
  // Only a lower level is dropped. With 15 on record, 14 changes nothing, 15 is written again, and
  // 16 becomes the new record.
  if (LevelsMap::logLevelHighest < highest) return;
  highest = LevelsMap::logLevelHighest;
  ClientDataCache::SetLevelHighest(modePlay, highest);
}

// ---- The counters

void ShowPopUpChoose::StartCounters() {
  // The counters are filled by direct calls first, because the subscriptions below bring only
  // later changes.
  UpdateStar();
  UpdateGem();
  UpdateModule();
  UpdateDogtag(0);
  GameUnit::StarUpdateSuccess.Subscribe(this, &ShowPopUpChoose::UpdateStar);
  GameUnit::GemUpdateSuccess.Subscribe(this, &ShowPopUpChoose::UpdateGem);
  GameUnit::ModuleUpdateSuccess.Subscribe(this, &ShowPopUpChoose::UpdateModule);
  DogTagHandler::OnDogTagChangedSuccess.Subscribe(this, &ShowPopUpChoose::UpdateDogtag);
}

void ShowPopUpChoose::UpdateStar() { textStar->SetNumber(GameUnit::Instance()->StarNumber()); }
void ShowPopUpChoose::UpdateGem() { textGem->SetNumber(GameUnit::Instance()->GemNumber()); }

void ShowPopUpChoose::UpdateModule() {
  if (textModule) textModule->SetNumber(GameUnit::Instance()->ModuleNumber());
}

void ShowPopUpChoose::UpdateDogtag(int /*amount*/) {
  // The argument is not used: the total comes from the handler, which is why `StartCounters` can
  // pass 0.
  textDogtag->SetText(
      Engine::Format("{0}/{1}", DogTagHandler::Instance()->NumberOfDogTag(), DogTagHandler::MAX_DOGTAG_TO_GAINING));
}

// ---- The map

void ShowPopUpChoose::ChosseModePlay(int mode) {
  // The mode has to be set before the steps below, as `SetMoveCharacter` looks up the open level
  // by it.
  modePlay = mode;
  LevelsMap::Instance()->Reset();
  setLastLevelUnlock->SetPosLastUnlock();
  SetMoveCharacter();
  SoundBase::Play(&SoundBase::ChonMode);
  FirebaseLogger::LogButtonClick("Chon_mode", "Menu");
}

void ShowPopUpChoose::SetMoveCharacter() {
  // `std::exchange` reads the flag and clears it in one step. The first call of a run thus starts
  // from the highest normal level, and later calls from the open level of the current mode.
  curlevel = std::exchange(firstInGame, false) ? ClientDataCache::LevelHighestNormalMode()
                                               : ClientDataCache::OpenLevel(modePlay);
  Vorn::Logger::Log("Current lv to move: " + std::to_string(curlevel));
  // Without a stored level the map starts at level 1, and only in this case is `openLevel` set
  // here too.
  if (curlevel == 0) curlevel = openLevel = 1;

  LevelsMap::GoToLevel(curlevel);
  // The win flag stands first in the test so that it is used up even on the last level, from which
  // there is nowhere to walk.
  if (std::exchange(isWin, false) && curlevel < LevelsMap::kLevelCount) Run(WalkOn());
  LevelsMap::Instance()->SetCameraToCharacter();
}

Engine::Routine ShowPopUpChoose::WalkOn() {
  // Keeps the level that was won, since `curlevel` can change during the wait. After a win on
  // level 7, level 8 is stored as open and the aircraft walks there; if level 3 was tapped
  // meanwhile, neither happens.
  const int won = curlevel;
  co_await Engine::Seconds(kWalkOnDelay);
  if (curlevel != won) co_return;  // the player has picked another level meanwhile
  ClientDataCache::SetOpenLevel(modePlay, won + 1);
  LevelsMap::Instance()->WalkToLevelInternal(won + 1);
}

void ShowPopUpChoose::OnLevelClicked(Ref<Engine::Component> /*sender*/, const LevelReachedEventArgs& args) {
  // Unless the pointer is on the map, the event is dropped before it changes any state.
  if (!Engine::MapCamera::PointerIsOnMap()) return;
  // Changing `curlevel` also calls off a `WalkOn` that is still waiting, as it compares this field
  // with the level won.
  curlevel = openLevel = args.Number;
  isFightBoss = isFightEndLess = false;
  Helper::isDemo = Helper::isAssaultMode = false;
  // The play state above is complete before the popup opens, so the popup can rely on the level
  // just chosen.
  KivManager::Instance()->OpenPopup(uiselectLevel);
  LevelsMap::GoToLevel(openLevel);
  LevelsMap::Instance()->SetCameraToCharacter();
  ClientDataCache::SetOpenLevel(modePlay, openLevel);
  PlaySoundClick();
}

// ---- Pages and popups

void ShowPopUpChoose::ShowPopUp(int index) {
  // `at` throws `std::out_of_range` for an index that the list does not have, instead of reading
  // past its end.
  KivManager::Instance()->OpenPopup(arrayStringPopUp.at(index));
  PlaySoundClick();
}

void ShowPopUpChoose::ShowMenu(const std::string& name) {
  KivManager::Instance()->OpenMenu(name);
  PlaySoundClick();
}

void ShowPopUpChoose::ClosePopup() {
  KivManager::Instance()->ClosePopup();
  PlaySoundClick();
}

void ShowPopUpChoose::Play() { KivManager::Instance()->ClosePopup(); }

void ShowPopUpChoose::FightBoss() {
  KivManager::Instance()->OpenPopup(modeIntercept);
  PlaySoundClick();
}

void ShowPopUpChoose::PlayEndLess() {
  // Without an account name the player is sent to register first. `isShowRanking` is false here
  // and true in `Ranking`, which tells apart the two ways into the same popup.
  if (AccountManager::Instance().Name().empty()) {
    ProfileRanking::isShowRanking = false;
    KivManager::Instance()->OpenPopup("UIRegister");
    return PlaySoundClick();
  }
  KivManager::Instance()->OpenPopup(modeAssault);
  PlaySoundClick();
}

void ShowPopUpChoose::Ranking() {
  if (AccountManager::Instance().Name().empty()) {
    ProfileRanking::isShowRanking = true;
    KivManager::Instance()->OpenPopup("UIRegister");
    return PlaySoundClick();
  }
  KivManager::Instance()->OpenPopup("UILocalRanking");
  PlaySoundClick();
}

void ShowPopUpChoose::OnlineReward() {
  KivManager::Instance()->OpenPopup("PanelOnlineReward");
  PlaySoundClick();
}

void ShowPopUpChoose::OpenChargeDogTag() {
  // On the shop page the press is ignored altogether, without even a click.
  if (KivManager::Instance()->IsOnShopPage()) return;
  PlaySoundClick();
  KivManager::Instance()->OpenPopup("DogTagCharger");
}

// Only sets how the escape key is to act; it opens no popup itself.
void ShowPopUpChoose::PlayPopUpEnoughMedal() { KivManager::Instance()->EscIsBack = true; }

void ShowPopUpChoose::CloseAndClearStackPopup() {
  KivPopupStack::Instance()->CloseAllStack();
  KivPopupStack::Instance()->ClearStack();
}

void ShowPopUpChoose::PlaySoundClick() { SoundBase::Play(&SoundBase::Click); }

void ShowPopUpChoose::Yes() {
  PlaySoundClick();
  Engine::Application::RequestQuit();
}

void ShowPopUpChoose::No() {
  KivManager::Instance()->Back();
  PlaySoundClick();
}

// ---- The shop

void ShowPopUpChoose::TypePackShop(int tab) {
  // Both lists are cut at the number of tabs, so highlights beyond the last tab stay untouched.
  ShowOnly(tab, TypesPackShop, TypesPackShop.size());
  ShowOnly(tab, LightTypesPackShop, TypesPackShop.size());
  PlaySoundClick();
}

void ShowPopUpChoose::TypeChestWheel(int tab) {
  // Here the number of highlights sets the limit for both lists, so objects in `ChestWheel` beyond
  // it keep their state.
  ShowOnly(tab, ChestWheel, LightChestWheel.size());
  ShowOnly(tab, LightChestWheel, LightChestWheel.size());
  PlaySoundClick();
}

void ShowPopUpChoose::ButtonAddStar() {
  GoToShop(kGoldTab);
  FirebaseLogger::LogButtonClick("Add_star", "Menu");
}

void ShowPopUpChoose::ButtonAddGem() {
  GoToShop(kGemTab);
  FirebaseLogger::LogButtonClick("Add_gems", "Menu");
}

void ShowPopUpChoose::GoToShop(ShopTab tab) {
  const Ref<KivManager> menu = KivManager::Instance();
  // This must come before `OpenMenu`, after which the shop page would count as the current one. A
  // call made from within the shop leaves `ForceToBack` as it was.
  if (!menu->IsOnShopPage()) menu->ForceToBack = true;
  menu->OpenMenu(KivManager::kShopPage);
  // Also plays the click, so the callers of `GoToShop` play none of their own.
  TypePackShop(tab);
  ScrollMenuManager::Instance()->SetScrollMenuWhenGoToShop();
}
