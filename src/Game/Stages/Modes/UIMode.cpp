/*
 * Runs a mode popup: it fills four aircraft slots from the saved pair and the saved mask of used
 * slots, sets up the reward track and starts a battle with the chosen slot. The mode decides which
 * saved values are read and written. OnStart builds everything once, later openings only pick a
 * slot again, and ResetProcess rebuilds after the saved day has been reset.
 */
#include "Game/Stages/Modes/UIMode.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Text.h"
#include "Game/Ext/OnlineCache.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Helper.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Game/Stages/Modes/RequiredAircarftItem.h"
#include "Game/Stages/Modes/UIScrollRewardModeManager.h"

namespace {

constexpr int kDecimals = 3;
constexpr int kPairBase = 10;
constexpr int kPowersOfTen[] = {1000, 100, 10, 1};

void Click() { SoundBase::Play(&SoundBase::Click); }

}  // namespace

REGISTER_COMPONENT(UIMode);

void UIMode::Describe(Engine::Schema<UIMode>& schema) {
  schema.Field("mode", &UIMode::mode);
  schema.Field("aircratfArtWork", &UIMode::aircratfArtWork).Required();
  schema.Field("highestText", &UIMode::highestText).Required();
  schema.Field("items", &UIMode::items).Required();
  schema.Field("warningPlayed", &UIMode::warningPlayed).Required();
  schema.Field("warningRequired", &UIMode::warningRequired).Required();
  schema.Field("reachTheEndObj", &UIMode::reachTheEndObj).Required();
  schema.Operation("SelectAircraft", &UIMode::SelectAircraft);
  schema.Operation("Play", &UIMode::Play);
  schema.Operation("OnClose", &UIMode::OnClose);
  schema.Operation("ResetProcess", &UIMode::ResetProcess);
}

void UIMode::CheckContent() const {
  if (items.size() != kSlots) ReportProblem("a mode popup has four slots");
  // Aircraft numbers run from 0 to 9, since the pair holds one decimal digit for each, and the
  // number is the index of the picture.
  if (aircratfArtWork.size() < 10) ReportProblem("every aircraft needs its picture");
  if (!Owner().Get<UIScrollRewardModeManager>()) ReportProblem("the object needs a UIScrollRewardModeManager");
}

int UIMode::SlotDigit(int slot) { return kPowersOfTen[slot]; }

// The mask has one decimal digit a slot, with slot 0 as the thousands. In 1010, slots 0 and 2 are
// used: 1010 reaches 1000, 1010 % 1000 is 10 and below 100, 1010 % 100 is 10 and above 9, and 1010
// % 10 is 0.
bool UIMode::IsSlotUsed(int mask, int slot) {
  switch (slot) {
    case 0:
      return mask >= 1000;
    case 1:
      return mask % 1000 >= 100;
    case 2:
      return mask % 100 > 9;
    default:
      return mask % 10 > 0;
  }
}

int UIMode::UsedMask() const {
  return IsAssault() ? ClientDataCache::AssaultACChosen() : ClientDataCache::BossACChosen();
}

void UIMode::SetUsedMask(int mask) const {
  IsAssault() ? ClientDataCache::SetAssaultACChosen(mask) : ClientDataCache::SetBossACChosen(mask);
}

int UIMode::RandomPair() const {
  return IsAssault() ? ClientDataCache::AssaultRandomAC() : ClientDataCache::BossRandomAC();
}

void UIMode::OnStart() {
  _scrollReward = Owner().Get<UIScrollRewardModeManager>();
  const int best = IsAssault() ? OnlineCache::EndlessScore() : OnlineCache::InterceptScore();
  // By its term, so that the line follows a language chosen later in the settings.
  highestText->SetTerm("highest", {Helper::GetValueMinified(best, true, kDecimals, true)});
  Init();
  AutoPick();

  // These resets must follow Init, which reads the flags to tell a return from a play, and the old
  // starting scores to know where the track stood before it. With a start of 3 and a saved score
  // of 5, Init sets the track up with 3 and 5, and only then does the start become 5.
  ShowPopUpChoose::isFightBoss = ShowPopUpChoose::isFightEndLess = false;
  Helper::isAssaultMode = false;
  ShowPopUpChoose::theStarterWaveCleared = ClientDataCache::AssaultWaveCleared();
  ShowPopUpChoose::theStarterDamageDealtBoss = ClientDataCache::BossDamageDealt();

  _scrollReward->ReachTheEnd.Subscribe(this, &UIMode::ReachEndOfData);
  _isInitialized = true;
}

void UIMode::OnEnable() {
  // Before OnStart has finished the slots are not filled, and OnStart makes the first pick itself.
  if (_isInitialized) AutoPick();
}

void UIMode::OnDestroy() {
  // The reference is set in OnStart, so it is still empty if the popup is destroyed before it ever
  // started.
  if (_scrollReward) _scrollReward->ReachTheEnd.Unsubscribe(this);
}

void UIMode::BuildSlots() {
  // Play adds to this copy and saves the sum, so it has to be read again whenever the saved mask
  // is reset.
  _chosenBefore = UsedMask();
  const int pair = RandomPair();
  // The first two slots are fixed and the other two come from the pair: 73 gives aircraft 7 and 3.
  const int aircraft[kSlots] = {0, 1, pair / kPairBase, pair % kPairBase};
  for (int slot = 0; slot < kSlots; ++slot) items[slot]->Init(aircraft[slot], aircratfArtWork.at(aircraft[slot]));
}

void UIMode::Init() {
  BuildSlots();
  for (int slot = 0; slot < kSlots; ++slot)
    if (IsSlotUsed(_chosenBefore, slot)) items[slot]->SetUsed();

  const int shown = IsAssault() ? ShowPopUpChoose::theStarterWaveCleared : ShowPopUpChoose::theStarterDamageDealtBoss;
  const int today = IsAssault() ? ClientDataCache::AssaultWaveCleared() : ClientDataCache::BossDamageDealt();
  _scrollReward->Setup(shown, today);
  // OnStart subscribes to ReachTheEnd only after Init, so a track that is already complete is
  // handled here directly.
  if (_scrollReward->ReachedLast()) return ReachEndOfData();
  // The end screens raise the flag again, so it marks a return from a play.
  const bool backFromAPlay = ShowPopUpChoose::isFightEndLess || ShowPopUpChoose::isFightBoss;
  backFromAPlay ? _scrollReward->SetProgressAndStart() : _scrollReward->SetProgress();
}

void UIMode::ResetProcess() {
  if (!_isInitialized) return;  // it builds itself from the new day when it first opens
  BuildSlots();
  // Init of a slot does not clear its tick, so yesterday's ticks are removed separately.
  for (const auto& item : items) item->SetUnused();
  _scrollReward->ResetProgress();
  reachTheEndObj->SetActive(false);
}

void UIMode::AutoPick() {
  HideNotices();
  if (_selectionIndex >= 0) items[_selectionIndex]->SetSelect(false);
  _selectionIndex = 0;
  // Takes the first slot not played today, even if its aircraft is locked. With slots 0 and 1
  // ticked it picks slot 2; with all four ticked it stays at slot 0, so there is always a valid
  // selection for Play.
  for (int slot = 0; slot < kSlots; ++slot) {
    if (!items[slot]->IsSelected()) {
      _selectionIndex = slot;
      break;
    }
  }
  items[_selectionIndex]->SetSelect(true);
}

// The index must be from 0 to 3, because Play and AutoPick use it to look up the slot.
void UIMode::SelectAircraft(int index) {
  for (int slot = 0; slot < kSlots; ++slot) items[slot]->SetSelect(slot == index);
  _selectionIndex = index;
  HideNotices();
}

// A notice is about the slot that was chosen when it came up.
void UIMode::HideNotices() const {
  warningPlayed->SetActive(false);
  warningRequired->SetActive(false);
}

void UIMode::ShowNotice(Engine::Ref<Engine::Object> notice) const {
  // Shown afresh, so that its entrance plays again.
  HideNotices();
  notice->SetActive(true);
}

void UIMode::Play() {
  // The track can block input; Play and OnClose both ignore presses while it does.
  if (_scrollReward->PreventTouch()) return;
  const Engine::Ref<RequiredAircarftItem> slot = items.at(_selectionIndex);
  if (!slot->IsUnlocked()) {
    ShowNotice(warningRequired);
  } else if (slot->IsSelected()) {
    return ShowNotice(warningPlayed);
  } else {
    // Adds the digit of the slot: a mask of 1000 with slot 2 chosen becomes 1010.
    _chosenBefore += SlotDigit(_selectionIndex);
    Vuzad::Data::AirCraftHandler::Instance()->ChooseAirCraft(static_cast<Vuzad::Data::AirCraftKind>(slot->ID()));
    ShowPopUpChoose::openLevel = 0;
    // The slot is recorded as used before the battle loads, not when its result is known.
    SetUsedMask(_chosenBefore);
    (IsAssault() ? ShowPopUpChoose::isFightEndLess : ShowPopUpChoose::isFightBoss) = true;
    Helper::isAssaultMode = IsAssault();
    Engine::Scenes::Load("Loading");
  }
  Click();
}

void UIMode::OnClose() {
  if (_scrollReward->PreventTouch()) return;
  KivManager::Instance()->Back();
  Click();
}

// Reached through the track's event or straight from Init; ResetProcess hides the object again for
// the new day.
void UIMode::ReachEndOfData() { reachTheEndObj->SetActive(true); }
