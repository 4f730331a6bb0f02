/*
 * Keeps a turret on its body's deck, turns it towards the player and reports its death.
 * `battleshipBody` has to be set before `Restart`, which enters the turret in the body's `allGun`;
 * `Die` takes it out again. The body judges its own end by that list, so each entry must be
 * matched by one removal.
 */
#include "Game/BattleShip/GunShip.h"

#include "Engine/Motion/ShotController.h"
#include "Engine/Scene/Describe.h"
#include "Game/BattleShip/BattleShip.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"
#include "Game/Enemy/DropGoldHandler.h"
#include "Game/Enemy/Steering.h"

namespace {

constexpr float kFirstAim = 1;
constexpr float kAimInterval = 0.03f;

}  // namespace

REGISTER_COMPONENT(GunShip);

void GunShip::Describe(Engine::Schema<GunShip>& schema) {
  schema.Extends<BaseEnemyTarnel>();
  schema.Field("battleshipBody", &GunShip::battleshipBody);
  schema.Field("offsetToBody", &GunShip::offsetToBody);
  schema.Field("LookAtPlayer", &GunShip::LookAtPlayer);
  schema.Field("chayTemplate", &GunShip::chayTemplate);
  schema.Field("turn", &GunShip::turn);
  schema.Field("goc", &GunShip::goc);
  schema.Field("_shotCtrl", &GunShip::_shotCtrl);
  schema.Field("isPartTauNgam", &GunShip::isPartTauNgam);
  schema.Operation("DieGunShip", &GunShip::DieGunShip);
  schema.Operation("DropStar", &GunShip::DropStar);
}

void GunShip::OnStart() {
  thisTrans = Owner();
  if (!LookAtPlayer) return;
  // Kept across lives in the pool, like the turret's start.
  Engine::Repeat(this, kFirstAim, kAimInterval, [this] { Aim(); });
}

void GunShip::OnUpdate() {
  // The point goes through the body's transform, so the turret follows its turns too. With an
  // unscaled body at (3, 5) and an offset of (1, 0), the turret sits at (4, 5), and at (3, 6) once
  // the body has turned 90 degrees counterclockwise.
  if (battleshipBody) Owner().SetPosition(battleshipBody->Owner().ToWorld().Point(offsetToBody));
}

void GunShip::Aim() {
  const auto player = Corvane::QuickAccess::Player::transform();
  // With no player in the scene the turret keeps its last angle, and the timer goes on trying.
  if (player) Steering::TwistTurn(Owner(), player->Position() - Owner().Position(), turn);
}

void GunShip::Restart() {
  BaseEnemyTarnel::Restart();
  Owner().SetAngle(static_cast<float>(goc));
  if (_shotCtrl && !isPartTauNgam) _shotCtrl->Start();
  battleshipBody->allGun.emplace_back(this);
}

void GunShip::Die(Corvane::EnemyKilledBy type) {
  // A turret that is already down stays down: a second hit must not burn the deck again or sink the body twice.
  if (!IsSpawned()) return;
  BaseEnemyTarnel::Die(type);
  // Has to come before `CheckDie`, which looks for an empty list. With two turrets the first death
  // leaves one and nothing happens; the second leaves none and the body reacts.
  std::erase(battleshipBody->allGun, this);
  if (chayTemplate) battleshipBody->HienChay(offsetToBody, chayTemplate);
  battleshipBody->CheckDie();
}

void GunShip::DieGunShip() { Die(Corvane::EnemyKilledBy::Player); }

void GunShip::DropStar(Engine::Template /*coin*/) {
  DropGoldHandler::Instance()->DropGold(Owner().Position(), DropGoldHandler::ObjectDropper::Enemy);
}
