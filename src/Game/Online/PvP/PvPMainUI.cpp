/*
 * Shows the player's one-against-one standing and opens the panel's popups. OnEnable copies the
 * record that PvPManager keeps, sets up the countdown and fills in the profile and chest slots.
 * OnUpdate then runs the countdown locally and closes the chest slots when it ends, without asking
 * the server. The countdown needs both time remaining and a localized format, so _canCountDown and
 * _timeFormat together decide whether it runs.
 */
#include "Game/Online/PvP/PvPMainUI.h"

#include <cmath>

#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localization.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Logger.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Online/PvP/PVPSingleton.h"
#include "Game/Online/PvP/PvPManager.h"
#include "Platform/Device/Device.h"

namespace {

constexpr int kMillisecondsPerSecond = 1000;

void Open(const Engine::Ref<Engine::Popup>& popup) {
  SoundBase::Play(&SoundBase::Click);
  KivManager::Instance()->OpenPopup(popup);
}

}  // namespace

REGISTER_COMPONENT(PvPMainUI);

void PvPMainUI::Describe(Engine::Schema<PvPMainUI>& schema) {
  using Self = PvPMainUI;
  schema.Field("popupRule", &Self::popupRule).Required();
  schema.Field("popupLeagueInfo", &Self::popupLeagueInfo).Required();
  schema.Field("popupLeaderboard", &Self::popupLeaderboard).Required();
  schema.Field("popupMatching", &Self::popupMatching).Required();
  schema.Field("imageRank", &Self::imageRank).Required();
  schema.Field("txtRankName", &Self::txtRankName).Required();
  schema.Field("txtTrophyNumber", &Self::txtTrophyNumber).Required();
  schema.Field("txtWinNumber", &Self::txtWinNumber).Required();
  schema.Field("txtWinRate", &Self::txtWinRate).Required();
  schema.Field("txtTimerRemain", &Self::txtTimerRemain).Required();
  schema.Field("containers", &Self::containers);
  schema.Field("containerTicks", &Self::containerTicks);
  schema.Operation("OnClickRule", &Self::OnClickRule);
  schema.Operation("OnClickLeagueInfo", &Self::OnClickLeagueInfo);
  schema.Operation("OnClickLeaderboard", &Self::OnClickLeaderboard);
  schema.Operation("OnClickFight", &Self::OnClickFight);
  schema.Operation("OnClose", &Self::OnClose);
}

// The number taken is the slots less the chests that remain, held between 0 and the slot count.
// With 3 slots and 1 chest remaining, 2 are taken and the result is true, true, false. With 5
// remaining the difference is -2, so no slot is opened.
std::vector<bool> PvPMainUI::OpenedSlots(int slots, int chestRemaining) {
  const int taken = std::clamp(slots - chestRemaining, 0, std::max(slots, 0));
  std::vector<bool> opened(std::max(slots, 0), false);
  std::fill_n(opened.begin(), taken, true);
  return opened;
}

void PvPMainUI::OnStart() { ReadTimeFormat(); }

// Read at each opening, so that the countdown follows a language chosen since the menu began.
void PvPMainUI::ReadTimeFormat() {
  _timeFormat = Engine::Localization::Get("reset_container");
  // A missing term leaves the format empty, so whatever Get returns for it is not used as a
  // format.
  if (!Engine::Localization::Has("reset_container")) _timeFormat.clear();
  if (_timeFormat.empty()) _canCountDown = false;
}

void PvPMainUI::OnEnable() {
  _info = PvPManager::GetCurrentInfoByMode(1);
  if (!_info) return Vorn::Logger::LogError("Info NULL");
  // The record counts in milliseconds and the countdown in seconds, so 3,725,000 becomes 3725.
  _time = static_cast<double>(_info->timeRemaining) / kMillisecondsPerSecond;
  _canCountDown = _info->timeRemaining > 0;
  // This comes after _canCountDown is set, because a missing format turns it off again, and before
  // the timer is shown or hidden by the result.
  ReadTimeFormat();
  txtTimerRemain->Owner().SetActive(_canCountDown);
  ShowProfile();
}

void PvPMainUI::ShowProfile() {
  const auto pvp = PVPSingleton::Instance();
  _index = PVPSingleton::GetIndexRank(_info->trophy);
  if (const auto name = PVPSingleton::GetRankNameByRankIndex(_index)) txtRankName->SetText(*name);
  txtTrophyNumber->SetNumber(_info->trophy);
  txtWinNumber->SetNumber(_info->win);
  txtWinRate->SetText(PVPSingleton::GetWinRate(_info->win, _info->lose, _info->draw));
  imageRank->SetSprite(pvp->GetRankVisual(_index));
  // Integer division turns the rank index into a league index, so kTiers neighbouring ranks share
  // one chest picture.
  for (const auto& chest : containers) chest->SetSprite(pvp->GetArtChest(_index / PVPSingleton::kTiers));
  for (const auto& tick : containerTicks) tick->SetSprite(pvp->GetArtChestOpened(_index / PVPSingleton::kTiers));
  ShowSlots(_info->chestRemaining);
}

// Every slot is set each time, so that a slot opened at the last visit closes again after a reset.
void PvPMainUI::ShowSlots(int chestRemaining) {
  // The shorter of the two lists sets the number of slots, so both can be indexed by i.
  const int slots = static_cast<int>(std::min(containers.size(), containerTicks.size()));
  const auto opened = OpenedSlots(slots, chestRemaining);
  for (int i = 0; i < slots; ++i) {
    containers[i]->Owner().SetActive(!opened[i]);
    containerTicks[i]->Owner().SetActive(opened[i]);
  }
}

void PvPMainUI::OnUpdate() {
  if (!_canCountDown || _timeFormat.empty()) return;
  _time -= Engine::Time::RealDelta();
  if (_time <= 0) {
    txtTimerRemain->Owner().SetActive(false);
    _canCountDown = false;
    // Passing the full count as the chests that remain means none has been taken. With 3 slots, 3
    // - 3 gives 0 opened, so the whole row shows closed chests.
    ShowSlots(static_cast<int>(containers.size()));
    return;
  }
  // Fractions of a second are dropped before the split. For 3725 seconds the format gets 1 hour, 2
  // minutes and 5 seconds.
  const auto seconds = static_cast<int64_t>(_time);
  constexpr int64_t kHour = 3600, kMinute = 60, kDay = 24;
  txtTimerRemain->SetText(
      Engine::Format(_timeFormat, (seconds / kHour) % kDay, (seconds % kHour) / kMinute, seconds % kMinute));
}

void PvPMainUI::OnClickRule() { Open(popupRule); }
void PvPMainUI::OnClickLeagueInfo() { Open(popupLeagueInfo); }
void PvPMainUI::OnClickLeaderboard() { Open(popupLeaderboard); }

void PvPMainUI::OnClickFight() {
  // The matching popup opens only with a network; otherwise PvPManager shows its warning. Open
  // plays the click itself, so this path needs no sound of its own.
  if (Platform::Device::IsNetworkReachable()) return Open(popupMatching);
  // Like every button of the panel, Fight answers with its click, also when it can only warn.
  SoundBase::Play(&SoundBase::Click);
  PvPManager::Instance->WarningInternet();
}

void PvPMainUI::OnClose() {
  SoundBase::Play(&SoundBase::Click);
  KivManager::Instance()->Back();
}
