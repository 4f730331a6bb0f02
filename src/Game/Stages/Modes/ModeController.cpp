/*
 * Counts down to the end of the day and writes the remaining time on both popups. When the count
 * has run out and a popup is open, it resets the saved day through ModeDay and then has both
 * popups rebuild themselves. A count that runs out while both are closed stays at or below zero
 * until one opens. The candidate list is only working space for ModeDay's draws.
 */
#include "Game/Stages/Modes/ModeController.h"

#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Helper.h"
#include "Game/Foundation/Localization/ScriptLocalization.h"
#include "Game/Stages/Modes/ModeDay.h"
#include "Game/Stages/Modes/UIMode.h"

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

}  // namespace

REGISTER_COMPONENT(ModeController);

void ModeController::Describe(Engine::Schema<ModeController>& schema) {
  schema.Field("assaultMode", &ModeController::assaultMode).Required();
  schema.Field("interceptMode", &ModeController::interceptMode).Required();
  schema.Field("timeResetAssualt", &ModeController::timeResetAssualt).Required();
  schema.Field("timeResetBoss", &ModeController::timeResetBoss).Required();
  schema.Operation("ResetMode", &ModeController::ResetMode);
}

void ModeController::OnStart() {
  _listAvailable = ModeDay::AvailableAircraft();
  // A day that has ended since the game started ends as soon as a popup opens.
  _timer = ModeDay::IsAnotherDay() ? 0 : Helper::CalculateTimeLeftInDay();
}

int ModeController::RandomAC() { return ModeDay::RandomPair(_listAvailable, _listCandidate); }

void ModeController::ResetMode() { ModeDay::Reset(_listAvailable, _listCandidate); }

bool ModeController::APopupIsOpen() const {
  return assaultMode->Owner().IsActiveInHierarchy() || interceptMode->Owner().IsActiveInHierarchy();
}

void ModeController::OnUpdate() {
  _timer -= Engine::Time::RealDelta();
  if (!APopupIsOpen()) return;
  if (_timer <= 0) {
    // The saved state has to be reset before the popups, since their ResetProcess reads the new
    // aircraft pairs and the cleared slots from it.
    ResetMode();
    // To the midnight of the clock, which the frames' time need not have kept to.
    _timer = Helper::CalculateTimeLeftInDay();
    assaultMode->ResetProcess();
    interceptMode->ResetProcess();
    return;
  }
  // The fraction is dropped: 3725.9 becomes 3725, which shows as 01:02:05.
  const int left = static_cast<int>(_timer);
  _tempStr = ScriptLocalization::quest_reset_in() + Engine::Format(" {0:D2}:{1:D2}:{2:D2}", left / kSecondsPerHour,
                                                                   left % kSecondsPerHour / kSecondsPerMinute,
                                                                   left % kSecondsPerMinute);
  timeResetAssualt->SetText(_tempStr);
  timeResetBoss->SetText(_tempStr);
}
