/*
 * Runs a flying boss whose fight is shown on the HUD. Enabling it fills its HP and schedules the
 * warning and the bar; after that each hit goes through `OnTakeDamage`, which updates the bar and
 * ends the fight at zero HP. Item drops run on a separate timer, started once and cancelled when
 * the plane is disabled. The HUD may be absent, and then the bar calls do nothing.
 */
#include "Game/BattleShip/BossPlane.h"

#include "Engine/Motion/PathFollower.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Image.h"
#include "Game/Corvane/Core/Const.h"
#include "Game/Enemy/DropGoldHandler.h"
#include "Game/Player/PlayerAttack.h"
#include "Game/Stages/Flow/UIManager.h"
#include "Game/Stages/Scenery/PoolCloud.h"

namespace {

constexpr float kBarDelay = 4;

void ShowBossBar(bool shown) {
  const auto flow = UIManager::Instance();
  if (flow && flow->BarBoss) flow->BarBoss->Owner().SetActive(shown);
}

}  // namespace

REGISTER_COMPONENT(BossPlane);

void BossPlane::Describe(Engine::Schema<BossPlane>& schema) {
  schema.Extends<BattleShip>();
  schema.Field("TypeItem", &BossPlane::TypeItem);
  schema.Field("box", &BossPlane::box);
  schema.Field("timeLoopDropItem", &BossPlane::timeLoopDropItem);
  schema.Field("timeStartLoop", &BossPlane::timeStartLoop);
  schema.Operation("SetSpeed", &BossPlane::SetSpeed);
  schema.Operation("SetBox", &BossPlane::SetBox);
  schema.Operation("StopPath", &BossPlane::StopPath);
  schema.Operation("DropItem", &BossPlane::DropItem);
  schema.Operation("DropStar", &BossPlane::DropStar);
}

// Replaces the body's `OnEnable` without calling it. `Announce` is not virtual, so the one run
// here is this class's own: it shows the marker whatever `IsBoss` says, and plays no sound.
void BossPlane::OnEnable() {
  Run(Announce());
  Run(ShowBar());
  currentHP = maxHP;
}

Engine::Routine BossPlane::Announce() {
  co_await Engine::EndOfFrame();
  ShowWarning();
}

Engine::Routine BossPlane::ShowBar() {
  co_await Engine::Seconds(kBarDelay);
  ShowBossBar(true);
}

void BossPlane::OnStart() {
  // Only the first life drops items: a boss plane taken from the pool again does not start again.
  dropping_ = Engine::Repeat(this, timeStartLoop, timeLoopDropItem, [this] { DropItem(); });
  thisTrans = Owner();
  if (const auto clouds = PoolCloud::Instance()) clouds->onStop = true;
}

void BossPlane::OnDisable() { dropping_.Cancel(); }

void BossPlane::Restart() {
  BattleShip::Restart();
  // Without this reset a plane reused from the pool would never end its second fight.
  fightEnded_ = false;
}

void BossPlane::OnTakeDamage(int damage) {
  // The base goes first, because the bar and the test below read the HP left after the hit.
  BattleShip::OnTakeDamage(damage);
  ShowHealth();
  // Later hits can still find the HP at or below zero; the flag keeps them from crediting the boss
  // again.
  if (currentHP <= 0 && !fightEnded_) EndFight();
}

void BossPlane::ShowHealth() const {
  const auto flow = UIManager::Instance();
  // The test on `maxHP` also keeps the division below from dividing by zero.
  if (!flow || !flow->HpBarBoss || maxHP <= 0) return;
  // Both sides become floats first: 30 of 120 HP fills 0.25 of the bar, where integer division
  // would give 0.
  flow->HpBarBoss->SetFillAmount(static_cast<float>(currentHP) / static_cast<float>(maxHP));
}

// Closes the fight on the HUD and in the quests, but does not call `Die` itself.
void BossPlane::EndFight() {
  fightEnded_ = true;
  ShowBossBar(false);
  PlayerAttack::ReleaseEnemyBullets();
  CreditBoss();
}

void BossPlane::SetSpeed(float speed) { M_SplineMove()->ChangeSpeed(speed); }

void BossPlane::SetBox() { box->SetEnabled(true); }

void BossPlane::StopPath() { M_SplineMove()->Pause(0); }

void BossPlane::DropItem() {
  // An empty list has no valid index to draw, so this has to come first. A template listed twice
  // is drawn more often.
  if (TypeItem.empty()) return;
  const auto chosen = TypeItem[Engine::Random::Range(0, static_cast<int>(TypeItem.size()))];
  Corvane::Const::ItemPool()->Spawn(chosen, Owner().Position());
}

void BossPlane::DropStar() {
  DropGoldHandler::Instance()->DropGold(Owner().Position(), DropGoldHandler::ObjectDropper::Boss);
}
