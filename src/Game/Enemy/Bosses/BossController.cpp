/*
 * Moves a boss's body and keeps the tally of its active parts. Each public movement first stops
 * the running pattern, then starts either a single tween or a routine that plays one tween after
 * another; pingPongRoutine and tweenMovement hold the pattern so that the next call can stop it.
 * The parts lower CountBossChildActive themselves as they break.
 */
#include "Game/Enemy/Bosses/BossController.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Time/Tweens.h"
#include "Game/Corvane/Core/BaseEnemy.h"
#include "Game/Enemy/Bosses/BossChildController.h"
#include "Game/Foundation/Data/AchievementHandler.h"
#include "Game/Foundation/Data/DailyQuestHandler.h"
#include "Game/Foundation/Logger.h"

namespace NewBoss {
namespace {

namespace Data = Vuzad::Data;

/// Half of a bound, on a fair coin's side of zero.
float DrawInBound(float bound) {
  // A bound of 3 gives a value from 0 to 3 or from -3 to 0, with an even chance for either side.
  return BossController::GetTrueOrFalse() ? Engine::Random::Range(0.0f, bound) : Engine::Random::Range(-bound, 0.0f);
}

float DrawPause(Engine::Vec2 range) { return Engine::Random::Range(range.x, range.y); }

}  // namespace

REGISTER_COMPONENT(BossController);

void BossController::Describe(Engine::Schema<BossController>& schema) {
  schema.Field("baseEnemy", &BossController::baseEnemy).Required();
  schema.Field("CountBossChildActive", &BossController::CountBossChildActive);
  schema.Field("speedMovement", &BossController::speedMovement);
  schema.Field("easeMovement", &BossController::easeMovement);
  schema.Field("signPingPong", &BossController::signPingPong);
  schema.Field("useTime", &BossController::useTime);
  schema.Field("delayNextPosRandomBound", &BossController::delayNextPosRandomBound);
  schema.Field("isMoveRandomXAxisInBound", &BossController::isMoveRandomXAxisInBound);
  schema.Field("isMoveRandomYAxisInBound", &BossController::isMoveRandomYAxisInBound);
  schema.Field("delayNextPosInCollect", &BossController::delayNextPosInCollect);
  schema.Field("collectPointRandom", &BossController::collectPointRandom);
  schema.Field("childs", &BossController::childs);
  schema.Field("eventReadyFighter", &BossController::eventReadyFighter);
  schema.Operation("SetupBossAttribute", &BossController::SetupBossAttribute);
  schema.Operation("AddBossChildActive", &BossController::AddBossChildActive);
  schema.Operation("AllBossChildReady", &BossController::AllBossChildReady);
  schema.Operation("AllBossChildNotReady", &BossController::AllBossChildNotReady);
  schema.Operation("ReadyFighter", &BossController::ReadyFighter);
  schema.Operation("BossDead", &BossController::BossDead);
  schema.Operation("MovementX", &BossController::MovementX);
  schema.Operation("MovementY", &BossController::MovementY);
  schema.Operation("MovementPingPongX", &BossController::MovementPingPongX);
  schema.Operation("MovementPingPongY", &BossController::MovementPingPongY);
  schema.Operation("MovementRandomInBound", &BossController::MovementRandomInBound);
  schema.Operation("MovementRandomWithCollect", &BossController::MovementRandomWithCollect);
  schema.Operation("ForceQuitTweenPingPong", &BossController::ForceQuitTweenPingPong);
  schema.Operation("ToggleMoveRandomXAxisInBound", &BossController::ToggleMoveRandomXAxisInBound);
  schema.Operation("ToggleMoveRandomYAxisInBound", &BossController::ToggleMoveRandomYAxisInBound);
}

void BossController::OnWake() {
  bossController = this;
  // Gives each part its way back to the tally. Without it a breaking part would skip the count,
  // and the group's end would not be signalled.
  for (const Engine::Ref<BossChildController>& part : childs) part->bossController = this;
}

// The upper end of a whole-number range is left out, so this draws 0 or 1.
bool BossController::GetTrueOrFalse() { return Engine::Random::Range(0, 2) != 0; }

void BossController::SetupBossAttribute() {
  Owner().SetLocalPosition({0, 0});
  // Parts have to be added after this call, since it wipes whatever AddBossChildActive has counted
  // before.
  CountBossChildActive = 0;
}

void BossController::ShowParts(bool shown) {
  // The tally stays as it is. Hiding a part also shields it, because HitBullet ignores a part that
  // is not active.
  for (const Engine::Ref<BossChildController>& part : childs) part->Owner().SetActive(shown);
}

void BossController::BossDead() {
  Vorn::Logger::Log("ALL Boss Child Dead");
  Data::DailyQuestHandler::Instance()->PlusQuest(1, Data::DailyQuestType::DestroyBosses);
  Data::AchievementHandler::Instance()->PlusAchievement(Data::AchievementType::DestroyBosses, 1);
  // Through the dead zone, so that it pays no score: its parts paid in coins.
  baseEnemy->Die(Corvane::EnemyKilledBy::DeadZone);
}

void BossController::ForceQuitTweenPingPong() {
  // The routine goes before the tween, so that the end of the tween cannot set off another leg.
  pingPongRoutine.Cancel();
  if (tweenMovement.IsAlive()) tweenMovement.Kill();
}

// speedMovement is a speed or a duration, depending on bySpeed. At 2, a move of 6 units takes 3
// seconds by speed and 2 seconds by time.
Engine::Tween BossController::MoveAxis(bool horizontal, float to, bool bySpeed) const {
  const auto tween = horizontal ? Engine::Tweens::LocalMoveX(Owner(), to, speedMovement)
                                : Engine::Tweens::LocalMoveY(Owner(), to, speedMovement);
  return tween.BySpeed(bySpeed).Eased(easeMovement);
}

void BossController::MovementX(float x) {
  ForceQuitTweenPingPong();
  MoveAxis(true, x, true);  // not the pattern's tween, so later movements let it finish
}

void BossController::MovementY(float y) {
  ForceQuitTweenPingPong();
  MoveAxis(false, y, true);
}

void BossController::MovementPingPongX(float x) {
  ForceQuitTweenPingPong();
  pingPongRoutine = Run(PingPong(true, x));
}

void BossController::MovementPingPongY(float y) {
  ForceQuitTweenPingPong();
  pingPongRoutine = Run(PingPong(false, y));
}

Engine::Routine BossController::PingPong(bool horizontal, float value) {
  while (true) {
    // Flipped before the leg, so with the sign at false and a value of 3 the body heads for 3,
    // then -3, then 3 again. The sign is a field and outlives the routine, so a restarted
    // ping-pong begins on the side opposite to its last leg.
    signPingPong = !signPingPong;
    tweenMovement = MoveAxis(horizontal, GetPositionWithSignPingPong(signPingPong, value), true);
    Engine::Routine leg = tweenMovement.Finished();
    co_await std::move(leg);
  }
}

Engine::Tween BossController::MoveTo(Engine::Vec2 target) {
  // With one flag set the body moves along that axis alone and ignores the target's other
  // coordinate; x wins when both are set. The flags are read at each move, so toggling one during
  // a pattern takes effect from the next move.
  if (isMoveRandomXAxisInBound) {
    tweenMovement = MoveAxis(true, target.x, !useTime);
  } else if (isMoveRandomYAxisInBound) {
    tweenMovement = MoveAxis(false, target.y, !useTime);
  } else {
    tweenMovement = Engine::Tweens::LocalMove(Owner(), target, speedMovement).BySpeed(!useTime).Eased(easeMovement);
  }
  return tweenMovement;
}

void BossController::MovementRandomInBound(float bound) {
  ForceQuitTweenPingPong();
  pingPongRoutine = Run(RandomInBound(bound));
}

Engine::Routine BossController::RandomInBound(float bound) {
  // Drawn once for the whole pattern. If the range from 1 to 2 yields 1.4, the boss rests 1.4
  // seconds after every move until a pattern is started anew.
  delayBeforeAttack = DrawPause(delayNextPosRandomBound);
  while (true) {
    newPositionRandomInBound.x = DrawInBound(bound);
    // The two draws are a frame apart, so for that frame newPositionRandomInBound pairs the new x
    // with the y of the move before.
    co_await Engine::NextFrame();
    newPositionRandomInBound.y = DrawInBound(bound);
    Engine::Routine move = MoveTo(newPositionRandomInBound).Finished();
    co_await std::move(move);
    co_await Engine::Seconds(delayBeforeAttack);
  }
}

void BossController::MovementRandomWithCollect(int indexCollect) {
  ForceQuitTweenPingPong();
  pingPongRoutine = Run(RandomWithCollect(indexCollect));
}

Engine::Routine BossController::RandomWithCollect(int indexCollect) {
  delayBeforeAttack = DrawPause(delayNextPosInCollect);
  // The earlier pattern has already been stopped by now, so an empty list leaves the boss without
  // a pattern.
  if (collectPointRandom.empty()) co_return;
  // Only -1 means a random choice. Any other index must lie inside the list, as at() throws when
  // it does not.
  const int chosen =
      indexCollect == -1 ? Engine::Random::Range(0, static_cast<int>(collectPointRandom.size())) : indexCollect;
  // The points are listed once, before the loop, so children added to the collection later are not
  // visited.
  allPoint = collectPointRandom.at(chosen)->Children();
  lengtAllPoint = static_cast<int>(allPoint.size());
  // Keeps the loop below from indexing an empty list.
  if (lengtAllPoint == 0) co_return;
  while (true) {
    // The position is read afresh for each move, so a point that has shifted is met at its new
    // place. The same point can come up twice in a row.
    const Engine::Vec2 target = allPoint[Engine::Random::Range(0, lengtAllPoint)]->LocalPosition();
    Engine::Routine move = MoveTo(target).Finished();
    co_await std::move(move);
    co_await Engine::Seconds(delayBeforeAttack);
  }
}

}  // namespace NewBoss
