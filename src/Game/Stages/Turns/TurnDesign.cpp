/*
 * Runs a turn as a fixed number of ticks: OnStart has the design count its enemies, BeginTurn
 * schedules that many calls of Tick, and each design's Tick passes its enemy to SetUp.
 */
#include "Game/Stages/Turns/TurnDesign.h"

#include "Engine/Motion/PathFollower.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/BaseEnemy.h"
#include "Game/Corvane/Core/Fu.h"
#include "Game/Corvane/Core/ScaleHP.h"
#include "Game/Foundation/Helper.h"

REGISTER_COMPONENT(TurnDesign);

void TurnDesign::OnStart() {
  totalEnemy = CountEnemies();
  hpPower = Helper::GetHPPower();
}

void TurnDesign::BeginTurn() {
  entry_ = 0;
  const auto tick = [this] { Tick(); };
  // A tick beyond the counted enemies would make the designs' listMiniTurn.at(entry_) throw, so
  // totalEnemy has to match what the entries hold.
  Corvane::Fu::DoActionEveryTime(timeToNextEnemy, totalEnemy, tick, *this, true);
  TurnManager::BeginTurn();
}

void TurnDesign::SetUp(Engine::Ref<Corvane::BaseEnemy> enemy, const Corvane::MiniTurn& entry,
                       const ParamTurnEx1& param) {
  enemy->M_SplineMove()->speed = param.speedTurn;
  Corvane::ScaleHP(*enemy, hpPower, param.hpTurn);
  InitEnemy(enemy, entry);
}
