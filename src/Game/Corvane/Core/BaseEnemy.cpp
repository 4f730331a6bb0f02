/*
 * Carries a pooled enemy through its lives. Restart refills its health, lists it as alive and
 * drops the listeners of the life before; SetPathAndAction then puts it on a pooled copy of a path
 * and binds its actions to waypoints, signals or timers. Restart must come first, since it would
 * wipe those bindings, and the path must precede the triggers, since waypoints are checked against
 * it. Damage that empties the health ends in Die, which updates the turn, credits a player's kill
 * and returns both path copy and enemy to their pools.
 */
#include "Game/Corvane/Core/BaseEnemy.h"

#include <fmt/format.h>

#include "Engine/Motion/Path.h"
#include "Engine/Motion/PathFollower.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/Const.h"
#include "Game/Corvane/Core/Fu.h"
#include "Game/Corvane/Core/LevelManager.h"
#include "Game/Corvane/Core/TurnManager.h"
#include "Game/Foundation/Logger.h"
#include "Game/Online/PvP/PVPSingleton.h"
#include "Game/Rewards/Event/EventInit.h"
#include "Game/Stages/Flow/UIManager.h"

namespace Corvane {
namespace {

constexpr int kFallbackHP = 5;
constexpr float kHeldSpeed = 0.01f;
constexpr int kMillisecondsPerSecond = 1000;

}  // namespace

REGISTER_COMPONENT(BaseEnemy);

void EnemyAction::Describe(Engine::Schema<EnemyAction>& schema) {
  schema.Field("displayName", &EnemyAction::displayName);
  schema.Field("action", &EnemyAction::action);
}

void BaseEnemy::Describe(Engine::Schema<BaseEnemy>& schema) {
  schema.Field("ID", &BaseEnemy::ID).Required();
  schema.Field("score", &BaseEnemy::score);
  schema.Field("maxHP", &BaseEnemy::maxHP);
  schema.Field("currentHP", &BaseEnemy::currentHP);
  schema.Field("baseHP", &BaseEnemy::baseHP);
  schema.Field("index", &BaseEnemy::index);
  schema.Field("dieExplosion", &BaseEnemy::dieExplosion);
  schema.Field("deadEvent", &BaseEnemy::deadEvent);
  schema.Field("forceRemoveEvent", &BaseEnemy::forceRemoveEvent);
  schema.Field("m_Action", &BaseEnemy::m_Action);
  schema.Field("isRemoved", &BaseEnemy::isRemoved);
  schema.Field("properties", &BaseEnemy::properties);
  // Die has two overloads, so the cast is needed to pick the one that takes the enum.
  schema.Operation("Die", static_cast<void (BaseEnemy::*)(EnemyKilledBy)>(&BaseEnemy::Die));
  schema.Operation("ForceRemove", &BaseEnemy::ForceRemove);
  schema.Operation("OnTakeDamage", &BaseEnemy::OnTakeDamage);
}

bool BaseEnemy::IsSpawned() const { return Const::EnemyPool()->IsSpawned(Owner()); }

Engine::Ref<Engine::PathFollower> BaseEnemy::M_SplineMove() {
  // The follower is looked up on first use and kept for later lives. While the result is empty,
  // each call looks again.
  if (!smtmp) smtmp = Owner().Get<Engine::PathFollower>();
  return smtmp;
}

void BaseEnemy::Restart() {
  currentHP = maxHP;
  if (maxHP <= 0) {
    Engine::Log::Error("Máu enemy <= 0, tự gán = 5");
    // Only currentHP gets the fallback; maxHP keeps its value, so the next Restart logs the error
    // again.
    currentHP = kFallbackHP;
  }
  isRemoved = false;
  LevelManager::aliveEnemy.emplace_back(this);
  LevelManager::OnEnemySpawned(ID);

  // The object is reused, so a listener left from an earlier life would run its action again in
  // this one.
  forceRemoveEvent.ClearSubscribers();
  deadEvent.ClearSubscribers();
  if (const auto mover = M_SplineMove()) mover->ClearWaypointEvents();
}

// ---- The path

void BaseEnemy::SetPathAndAction(Engine::Template path, const std::vector<PointAndAction>& pointAndAction,
                                 int framePauseAfterSetPath) {
  // The path goes first because SetAction measures waypoint triggers against it. If the enemy has
  // no path at all, those triggers are skipped with a warning, while the others still bind.
  if (path) SetPath(path, framePauseAfterSetPath);
  for (const PointAndAction& trigger : pointAndAction)
    SetAction(trigger.type, trigger.x, trigger.actionName, trigger.y);
}

void BaseEnemy::SetPath(Engine::Template path, int framePauseAfterSetPath) {
  FollowPathCopy(Const::PathPool()->Spawn(path, {.position = Owner().Position()}));
  // The speed is read here, before the routine lowers it, so that the routine can give it back
  // after the hold.
  Run(PauseAndResumeMoveAfterFrame(M_SplineMove()->speed, framePauseAfterSetPath));
}

void BaseEnemy::FollowPathCopy(Engine::Ref<Engine::Object> copy) {
  // The exchange stores the new copy and passes the old one to Despawn in one step. At the first
  // path of a life the old one is empty, as LeaveLevel cleared it.
  Const::PathPool()->Despawn(std::exchange(newPathTransform, copy));
  M_SplineMove()->Follow(copy->Get<Engine::Path>());
}

Engine::Routine BaseEnemy::PauseAndResumeMoveAfterFrame(float startSpeed, int frame) {
  // With zero or fewer frames the enemy sets off at full speed, and RestartAnimator is not called.
  if (frame <= 0) co_return;
  M_SplineMove()->ChangeSpeed(kHeldSpeed);
  // Only this move is held: an enemy that dies meanwhile must not crawl through its next life.
  M_SplineMove()->speed = startSpeed;
  co_await Engine::Frames(frame);
  M_SplineMove()->ChangeSpeed(startSpeed);
  RestartAnimator();
}

int BaseEnemy::LastWaypoint() { return newPathTransform ? M_SplineMove()->WaypointCount() - 1 : -1; }

// ---- Actions and their triggers

std::vector<std::string> BaseEnemy::GetListActionName() const {
  std::vector<std::string> names;
  for (const EnemyAction& entry : m_Action) names.push_back(entry.displayName);
  return names;
}

// The first entry wins when two share a name. The pointer leads into m_Action, so it is good only
// while that vector is not resized.
const Engine::Signal<>* BaseEnemy::GetActionByName(std::string_view name) const {
  const auto found = std::ranges::find(m_Action, name, &EnemyAction::displayName);
  return found == m_Action.end() ? nullptr : &found->action;
}

void BaseEnemy::SetAction(const std::string& type, int x, const std::string& actionName, float y) {
  const Engine::Signal<>* action = GetActionByName(actionName);
  if (action == nullptr) return Vorn::Logger::LogError("Không thấy action với tên: " + actionName);
  // This applies to every trigger type, even to those that use neither number.
  if (x < 0 || y < 0) return Engine::Log::Error("X or Y is invalid");

  // The listeners keep the pointer to the action, so m_Action must not change its size while
  // triggers are bound.
  const auto run = [action] { action->Raise(); };
  const int last = LastWaypoint();
  switch (PointAndAction::KindOf(type)) {
    case TriggerKind::AtPoint:
      // Only this kind is pulled back to the end of the path: with last = 4, x = 9 fires at
      // waypoint 4. The other kinds skip a waypoint that is out of range.
      BindToWaypoint(std::min(x, last), actionName, run);
      break;
    case TriggerKind::Started:
      run();
      break;
    case TriggerKind::DeadByPlayer:
      deadEvent.Subscribe(this, run);
      break;
    case TriggerKind::AtMultiples:
      // Zero has to be turned away before the division below.
      if (x == 0) return WarnOfSkipped(actionName, "it asks for multiples of 0");
      // The first multiple is bound outside the loop, so that an x beyond the path still logs a
      // warning. With last = 10 and x = 3 the bound waypoints are 3, 6 and 9; waypoint 0 is not
      // among them.
      BindToWaypoint(x, actionName, run);
      for (int times = 2; times <= last / x; ++times) BindToWaypoint(times * x, actionName, run);
      break;
    case TriggerKind::AtIndexFromStart:
      // The enemy with index 2 and x = 3 acts at waypoint 5, the one behind it in the order at 6.
      BindToWaypoint(index + x, actionName, run);
      break;
    case TriggerKind::AtIndexFromEnd:
      // Here a higher index acts earlier: with last = 10 and x = 1, index 2 gives waypoint 9 and
      // index 3 gives 8. Index 0 would give 11, which is skipped.
      BindToWaypoint(last - index + x, actionName, run);
      break;
    case TriggerKind::TimeOut:
      forceRemoveEvent.Subscribe(this, run);
      break;
    case TriggerKind::AfterMilliseconds: {
      // Integer division: 1999 gives 1 second, and 999 gives 0.
      const int wholeSeconds = x / kMillisecondsPerSecond;  // levels are timed with the remainder dropped
      Fu::Delay(static_cast<float>(wholeSeconds), run, *this);
      break;
    }
    case TriggerKind::AtPointThenDelay:
      // The wait of y seconds starts when the enemy reaches waypoint x, not when the trigger is
      // bound.
      BindToWaypoint(x, actionName, [this, y, run] { Fu::Delay(y, run, *this); });
      break;
  }
}

void BaseEnemy::BindToWaypoint(int waypoint, const std::string& actionName, std::function<void()> listener) {
  if (!newPathTransform) return WarnOfSkipped(actionName, "there is no path");
  if (waypoint < 0 || waypoint > LastWaypoint()) {
    return WarnOfSkipped(actionName, fmt::format("the path has no waypoint {}", waypoint));
  }
  M_SplineMove()->AtWaypoint(waypoint).Subscribe(this, std::move(listener));
}

void BaseEnemy::WarnOfSkipped(const std::string& actionName, std::string_view reason) const {
  Engine::Log::Warning(fmt::format("{}: the trigger of '{}' is skipped: {}", Whereabouts(), actionName, reason));
}

// ---- The end of a life

void BaseEnemy::OnTakeDamage(int damage) {
  currentHP -= damage;
  // Damage that kills counts as the player's kill, whatever dealt it. Health may go below zero,
  // and further hits after the death are stopped by the check in Die.
  if (currentHP <= 0) Die(EnemyKilledBy::Player);
}

void BaseEnemy::ForceRemove() {
  isRemoved = true;
  forceRemoveEvent.Raise();
}

// The number follows the order of EnemyKilledBy: 0 is Player, which alone earns credit, 1 is
// DeadZone and 2 is TimeOut.
void BaseEnemy::Die(int type) { Die(static_cast<EnemyKilledBy>(type)); }

void BaseEnemy::Die(EnemyKilledBy type) {
  // LeaveLevel despawns the enemy, so this turns away a second death in the same life, which would
  // otherwise count the turn down twice.
  if (!IsSpawned()) return;
  // The turn is found through the enemy's parent, so this must run before LeaveLevel puts the
  // enemy back under the pool.
  CountTurnDown();
  Fu::SpawnExplosion(dieExplosion, Owner().Position());
  if (type == EnemyKilledBy::Player) {
    CreditKill();
    // A PvP kill still scores and raises deadEvent through CreditKill, but it adds nothing to the
    // kill count in the flow and drops no event item.
    if (!PVPSingleton::InPvP) {
      if (const auto flow = UIManager::Instance()) ++flow->numberEnemy;
      if (EventInit::IsInitialized) EventInit::Instance()->DropItem(Owner().Position());
    }
  }
  LeaveLevel();
}

void BaseEnemy::CountTurnDown() const {
  const auto turn = Owner().Parent()->Get<TurnManager>();
  turn->SetEnemyRemain(turn->enemyRemain() - 1);
}

void BaseEnemy::CreditKill() const {
  LevelManager::OnEnemyDie(ID, score);
  deadEvent.Raise();
}

void BaseEnemy::LeaveLevel() {
  // The copy is forgotten, because its next owner may be another enemy.
  Const::PathPool()->Despawn(std::exchange(newPathTransform, {}));
  if (const auto mover = M_SplineMove()) mover->Stop();
  Const::EnemyPool()->Despawn(Owner(), Const::EnemyPoolTransform());
  // Takes out the entry that Restart added, so the list holds no enemy that has gone back to the
  // pool.
  std::erase(LevelManager::aliveEnemy, this);
}

}  // namespace Corvane
