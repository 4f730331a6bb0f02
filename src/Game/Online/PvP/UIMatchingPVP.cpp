/*
 * Runs one search for an opponent at a time while its component is enabled. Enabling it takes the
 * squad, sends the request and starts a countdown; after that the two static events carry the
 * answers in. The opponent's arrival ends the countdown, and the wave data goes to PVPWaveCache
 * before the PvP scene is loaded. Two flags tie the parts together: `_matching` stops the
 * countdown, and `_timedOut` decides whether the cancel button cancels or searches again.
 */
#include "Game/Online/PvP/UIMatchingPVP.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Ext/Messages/PvPMessages.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Online/PvP/BattleSquadSelection.h"
#include "Game/Online/PvP/PVPWaveCache.h"

namespace {

namespace Net = BrimwellTarnel::Network;

constexpr float kLoadDelay = 0.2f;

}  // namespace

REGISTER_COMPONENT(UIMatchingPVP);

void UIMatchingPVP::Describe(Engine::Schema<UIMatchingPVP>& schema) {
  using Self = UIMatchingPVP;
  schema.Field("textFinding", &Self::textFinding).Required();
  schema.Field("textTimer", &Self::textTimer).Required();
  schema.Field("btnCancel", &Self::btnCancel).Required();
  schema.Field("textCancel", &Self::textCancel).Required();
  schema.Field("spinner", &Self::spinner);
  schema.Field("_limitTimer", &Self::_limitTimer);
  schema.Operation("Cancel", &Self::Cancel);
}

void UIMatchingPVP::OnEnable() {
  _matching = false;
  _squad = {BattleSquadSelection::MainAircraftId, BattleSquadSelection::BackupAircraftId};
  StartSearch();
  OnUpdateMatchingUI.Subscribe(this, &UIMatchingPVP::OnUpdateOpponent);
  OnGenerateMap.Subscribe(this, &UIMatchingPVP::OnGenerateMapInfo);
}

// The events are static and outlive this component, so each subscription made in OnEnable is taken
// back here.
void UIMatchingPVP::OnDisable() {
  OnUpdateMatchingUI.Unsubscribe(this);
  OnGenerateMap.Unsubscribe(this);
}

// Serves both the first search and a retry, so it puts back everything that a time-out changed:
// the flag, the counter, both labels and the spinner.
void UIMatchingPVP::StartSearch() {
  _timedOut = false;
  _timer = _limitTimer;
  textFinding->SetTerm("finding_opponent");
  btnCancel->SetInteractable(true);
  textCancel->SetTerm("luckywheel_btn_cancel");
  if (spinner) spinner->SetActive(true);
  Run(CountDown());
  Find();
}

void UIMatchingPVP::Find() const {
  Net::CSFindMatchPVP find;
  find.mode = static_cast<int>(PvPMode::_1V1);
  find.squad = _squad;
  find.Send();
}

// It asks whether an opponent was found before it counts, so one found in the last second is not timed out.
Engine::Routine UIMatchingPVP::CountDown() {
  while (!_matching) {
    // The counter drops before it is shown. With the default limit of 60 the first pass shows 59,
    // and the sixtieth, after 59 waits of a second, reaches 0 and times out. A limit of 1 or less
    // times out on the first pass.
    if (--_timer <= 0) {
      Net::CSCancelFindMatch().Send();
      _timedOut = true;
      textFinding->SetTerm("timed_out");
      textCancel->SetTerm("try_again");
      textTimer->SetText("0");
      if (spinner) spinner->SetActive(false);
      co_return;
    }
    textTimer->SetNumber(_timer);
    co_await Engine::RealSeconds(1);
  }
}

void UIMatchingPVP::Cancel() {
  // After a time-out the same button searches again, with the squad first sent.
  if (_timedOut) return StartSearch();
  SoundBase::Play(&SoundBase::Click);
  KivManager::Instance()->Back();
  Net::CSCancelFindMatch().Send();
}

void UIMatchingPVP::OnUpdateOpponent(const std::optional<PlayerPvPInfo>& opponent) {
  OpponentInfo = opponent;
  _timedOut = false;
  // The countdown sees this only when its current wait is over, so it can end up to a second
  // later.
  _matching = true;
  textFinding->SetTerm("preparing");
  btnCancel->SetInteractable(false);
}

void UIMatchingPVP::OnGenerateMapInfo(int strongIndex, int weakIndex, int offest, int baseOffset,
                                      const std::vector<int>& waves) {
  // These are static members, so the values outlast the change of scene. They are stored before
  // the load is scheduled, which lets the new scene find them complete.
  PVPWaveCache::StrongerIndex = strongIndex;
  PVPWaveCache::WeakerIndex = weakIndex;
  PVPWaveCache::Offset = offest;
  PVPWaveCache::BaseOffset = baseOffset;
  PVPWaveCache::ListRandom = waves;
  Engine::DelayedCall(this, kLoadDelay, [] { Engine::Scenes::Load("PvP"); });
}
