/*
 * Shows how a finished match changed the player's trophies. OnStart takes the trophies held before
 * the match from PvPManager and those after it from MatchResultIns, then draws the starting state
 * and the outcome. If the two differ, a repeating task calls CountStep, which moves the count by
 * one trophy at a time and swaps the league badge and name when the running total enters another
 * league. The two exits load the menu, and only OnNext also leaves flags for it in PvPManager.
 */
#include "Game/Online/PvP/EndPVP.h"

#include <cstdlib>

#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/SceneLoader.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Online/PvP/PVPSingleton.h"
#include "Game/Online/PvP/PvPManager.h"

namespace {

constexpr float kCountDelay = 0.5f;
constexpr int kWin = 1;
constexpr int kLoss = 0;

// With no result held, the match counts as lost.
int Result() { return EndPVP::MatchResultIns ? EndPVP::MatchResultIns->result : kLoss; }

}  // namespace

REGISTER_COMPONENT(EndPVP);

void EndPVP::Describe(Engine::Schema<EndPVP>& schema) {
  using Self = EndPVP;
  schema.Field("win", &Self::win).Required();
  schema.Field("lose", &Self::lose).Required();
  schema.Field("imageRank", &Self::imageRank).Required();
  schema.Field("txtRank", &Self::txtRank).Required();
  schema.Field("txtTrophy", &Self::txtTrophy).Required();
  schema.Field("bl", &Self::bl).Required();
  schema.Field("btnNext", &Self::btnNext).Required();
  schema.Field("loopInMiniseconds", &Self::loopInMiniseconds);
  schema.Operation("OnNext", &Self::OnNext);
  schema.Operation("GoHome", &Self::GoHome);
}

void EndPVP::OnStart() {
  const auto before = PvPManager::GetCurrentInfoByMode(1);
  _oldTrophy = before ? before->trophy : 0;
  // The field is in milliseconds, so its default of 40 gives a step of 0.04 seconds.
  _timeSpan = static_cast<float>(loopInMiniseconds) / 1000;
  _indexRank = PVPSingleton::GetIndexRank(_oldTrophy);
  imageRank->SetSprite(PVPSingleton::Instance()->GetRankVisual(_indexRank));
  if (const auto name = PVPSingleton::GetRankNameByRankIndex(_indexRank)) txtRank->SetText(*name);
  ShowOutcome(Result());
  btnNext->onClick.Subscribe(this, &EndPVP::OnNext);

  // Without the player's side of the result the trophies stand as they were.
  const bool hasPlayer = MatchResultIns && MatchResultIns->player;
  const int newTrophy = hasPlayer ? MatchResultIns->player->trophy : _oldTrophy;
  _totalBonus = newTrophy - _oldTrophy;
  _totalTrophy = _oldTrophy;
  if (_totalBonus == 0) return txtTrophy->SetText(Engine::Format(PATTERN, newTrophy, "+", 0));
  const char* sign = _totalBonus > 0 ? "+" : "-";
  txtTrophy->SetText(Engine::Format(PATTERN, _oldTrophy, sign, 0));
  // Nothing is left to take away, so no count is started and the change stays at 0.
  if (_oldTrophy <= 0 && _totalBonus <= 0) return;
  _steps = 0;
  _disposable = Engine::Repeat(this, kCountDelay, std::max(_timeSpan, 0.0f), [this] { CountStep(); });
}

// A win needs no change to the scene. A draw has no object of its own: any result but win or loss
// reuses the win skeleton under its "Draw" skin.
void EndPVP::ShowOutcome(int result) {
  if (result == kWin) return;
  if (result == kLoss) {
    win->Owner().SetActive(false);
    lose->SetActive(true);
    return;
  }
  win->SetSkin("Draw");
  win->ClearTracks();
}

// The text keeps the old trophies and grows only the change, while _totalTrophy carries the real
// running total. From 100 to 97 it shows "100 - 1", "100 - 2" and "100 - 3", and the total ends at
// 97.
void EndPVP::CountStep() {
  ++_steps;
  txtTrophy->SetText(Engine::Format(PATTERN, _oldTrophy, _totalBonus > 0 ? "+" : "-", _steps));
  _totalTrophy += _totalBonus > 0 ? 1 : -1;
  if (const int index = PVPSingleton::GetIndexRank(_totalTrophy); index != _indexRank) {
    _indexRank = index;
    imageRank->SetSprite(PVPSingleton::Instance()->GetRankVisual(_indexRank));
    if (const auto name = PVPSingleton::GetRankNameByRankIndex(_indexRank); name && !name->empty()) {
      txtRank->SetText(*name);
    }
  }
  // A loss also stops once the running total reaches zero, even if more steps remain.
  if (_steps >= std::abs(_totalBonus) || _totalTrophy <= 0) _disposable.Cancel();
}

void EndPVP::OnNext() {
  SoundBase::Play(&SoundBase::Click);
  // A draw is stored as not won, the same as a loss.
  PvPManager::Win = Result() == kWin;
  PvPManager::OpenPVP = true;
  bl->LoadScene("Menu");
}

void EndPVP::GoHome() {
  bl->LoadScene("Menu");
  SoundBase::Play(&SoundBase::Click);
}
