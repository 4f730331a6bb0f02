/*
 * Runs a turn of one body and the turrets mounted on it. OnStart counts the turrets and fetches
 * the health multiplier; BeginTurn spawns the body, then has MountTurret tie a turret to it for
 * each offset. CheckContent reports settings that do not fit these steps.
 */
#include "Game/Corvane/Demo/TurnManagerBattleShip.h"

#include "Engine/Motion/PathFollower.h"
#include "Engine/Scene/Describe.h"
#include "Game/BattleShip/BattleShip.h"
#include "Game/BattleShip/GunShip.h"
#include "Game/Corvane/Core/ScaleHP.h"
#include "Game/Foundation/Helper.h"

namespace Corvane::Demo {

void ParamTurnEx::Describe(Engine::Schema<ParamTurnEx>& schema) { schema.Field("HpTurn", &ParamTurnEx::HpTurn); }

void MiniTurnEx::Describe(Engine::Schema<MiniTurnEx>& schema) {
  schema.Extends<MiniTurnEx2>();
  schema.Field("ParamEx", &MiniTurnEx::ParamEx);
}

REGISTER_COMPONENT(TurnManagerBattleShip);

void TurnManagerBattleShip::Describe(Engine::Schema<TurnManagerBattleShip>& schema) {
  schema.Extends<TurnManager>();
  schema.Field("battleshipBody", &TurnManagerBattleShip::battleshipBody);
  schema.Field("speedBattleShip", &TurnManagerBattleShip::speedBattleShip);
  schema.Field("listGunTurret", &TurnManagerBattleShip::listGunTurret);
}

void TurnManagerBattleShip::CheckContent() const {
  TurnManager::CheckContent();
  const Engine::Template body = battleshipBody.enemyTemplate;
  // An unset template is caught before Get is called on it.
  if (!body || !body->Get<BattleShip>()) ReportProblem("the body's template has no BattleShip");
  if (listGunTurret.empty()) ReportProblem("a battleship turn ends with its last turret, so it needs one");
  for (const MiniTurnEx& entry : listGunTurret) {
    const Engine::Template turret = entry.enemyTemplate;
    // Gives at most one report for each entry: the PathFollower is looked for only in a turret
    // that has a GunShip, and only if the turn has a path.
    if (!turret || !turret->Get<GunShip>()) {
      ReportProblem("a turret's template has no GunShip");
    } else if (path && !turret->Get<Engine::PathFollower>()) {
      ReportProblem("a turret is given the turn's path, so its template needs a PathFollower");
    }
  }
}

std::vector<const MiniTurn*> TurnManagerBattleShip::SpawnEntries() const {
  if (listGunTurret.empty()) return {};
  std::vector<const MiniTurn*> entries = EntriesOf(listGunTurret);
  entries.push_back(&battleshipBody);
  return entries;
}

void TurnManagerBattleShip::OnStart() {
  // Two entries with 2 and 3 offsets make 5; the body adds nothing.
  totalEnemy = CountPlaces(listGunTurret);
  if (!listGunTurret.empty()) SetEnemyRemain(totalEnemy);
  hpPower = Helper::GetHPPower();
}

void TurnManagerBattleShip::BeginTurn() {
  const auto body = SpawnEnemy(battleshipBody).As<BattleShip>();
  // Set before InitEnemy, so that the body has its speed by the time it is set up.
  body->M_SplineMove()->speed = speedBattleShip;
  InitEnemy(body, battleshipBody);
  for (const MiniTurnEx& entry : listGunTurret) {
    for (const Engine::Vec2 offset : entry.startPosition) MountTurret(entry, body, offset);
  }
  TurnManager::BeginTurn();
}

void TurnManagerBattleShip::MountTurret(const MiniTurnEx& entry, Engine::Ref<BattleShip> body, Engine::Vec2 offset) {
  const auto turret = SpawnEnemy(entry).As<GunShip>();
  // Body, offset and health are all in place before InitEnemy, so the turret's set-up can rely on
  // them.
  turret->battleshipBody = body;
  turret->offsetToBody = offset;
  ScaleHP(*turret, hpPower, entry.ParamEx.HpTurn);
  InitEnemy(turret, entry);
}

}  // namespace Corvane::Demo
