/*
 * Carries out a strike when the plane's weapon raises onUseSkill. UseSkill sends movingObject up
 * the picture and starts two routines beside it, one for explosions and camera shakes, one for
 * damage and bullet clearing. Damage ends both through _reachEndOfDealDamageTime, while
 * _duringSkill bars a new strike until the sweep is complete. The path and the times come from the
 * camera, so OnStart has to run before any strike.
 */
#include "Game/Player/PlayerSkill.h"

#include "Engine/Core/Format.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Time/Tweens.h"
#include "Game/Corvane/Core/Fu.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"
#include "Game/Foundation/Logger.h"
#include "Game/Player/PlayerAttack.h"

namespace {

namespace Tweens = Engine::Tweens;

/// The damage lasts while the bombers fly this far, in a picture of the usual shape.
constexpr float kDamageRun = 16;
constexpr float kUsualAspect = 0.5625f;
constexpr float kBombSideMargin = 1;
constexpr float kBombTrail = 3;
constexpr float kShakeSeconds = 0.06f;
constexpr float kShakeDegrees = 0.7f;
constexpr float kShakeUnits = 0.06f;
constexpr int kTestDamage = 500;

}  // namespace

REGISTER_COMPONENT(PlayerSkill);

void PlayerSkill::Describe(Engine::Schema<PlayerSkill>& schema) {
  schema.Field("movingObject", &PlayerSkill::movingObject).Required();
  schema.Field("velocity", &PlayerSkill::velocity);
  schema.Field("deltaYStarter", &PlayerSkill::deltaYStarter);
  schema.Field("_timeDealDamageEach", &PlayerSkill::_timeDealDamageEach);
  schema.Field("_timeEachExplosion", &PlayerSkill::_timeEachExplosion);
  schema.Field("explosion", &PlayerSkill::explosion);
  schema.Field("_damage", &PlayerSkill::_damage);
  schema.Field("_waitTimeDrop", &PlayerSkill::_waitTimeDrop);
  schema.Operation("UseSkill", &PlayerSkill::UseSkill);
  schema.Operation("ReSubscribe", &PlayerSkill::ReSubscribe);
  schema.Operation("TestSkill", &PlayerSkill::TestSkill);
}

void PlayerSkill::CheckContent() const {
  // The velocity is a divisor in OnStart, and the loops multiply a counter by an interval, which
  // at 0 would never reach the limit.
  if (velocity <= 0 || _timeDealDamageEach <= 0 || _timeEachExplosion <= 0) {
    ReportProblem("a strike without a velocity and both intervals would never end");
  }
}

void PlayerSkill::OnWake() { _cam = Engine::Camera::Main(); }

void PlayerSkill::OnStart() {
  if (!_cam) _cam = Engine::Camera::Main();  // it may have woken later
  // A size of 8 and an aspect of 0.5625 give 4.5.
  _halfWidth = _cam->Aspect() * _cam->orthographicSize;
  _finalYToStop = _cam->orthographicSize + deltaYStarter;
  _posToStartMoving = {0, -_finalYToStop};
  // With a size of 8 and a margin of 3 the sweep runs from -11 to 11, which takes 22 / 4 = 5.5
  // seconds at a velocity of 4.
  _timeMoving = 2 * _finalYToStop / velocity;

  // A wider picture gets the same number of ticks in a shorter time.
  const float widening = std::max(_cam->Aspect() / kUsualAspect, 1.0f);
  // At a velocity of 4 this is 4 seconds. An aspect of 1.125 makes it 2 and halves the interval
  // too. Narrower pictures than usual count as usual.
  _timeDealDamage = kDamageRun / velocity / widening;
  // Scales the field in place, so this must not run twice.
  _timeDealDamageEach /= widening;

  PrepareShake();
  // Comes last, so that no strike starts before the times and the shake are ready.
  ReSubscribe();
}

void PlayerSkill::PrepareShake() {
  _seq = Tweens::NewSequence(this)
             .Append(Tweens::ShakeRotation(_cam->Owner(), kShakeDegrees, kShakeSeconds, 1))
             .Join(Tweens::ShakePosition(_cam->Owner(), kShakeUnits, kShakeSeconds, 1))
             .Reusable()
             .Pause();
}

void PlayerSkill::ReSubscribe() {
  if (const auto weapon = Corvane::QuickAccess::Player::Attack()) {
    weapon->onUseSkill.Subscribe(this, &PlayerSkill::UseSkill);
  }
}

void PlayerSkill::TestSkill() { UseSkill(kTestDamage); }

void PlayerSkill::UseSkill(int damage) {
  if (_duringSkill) return;
  // A positive value set through the schema wins over the caller's.
  if (_damage <= 0) _damage = damage;
  Vorn::Logger::Log("On Use Skill");
  // The last strike left this true, and both routines would stop at their first test.
  _reachEndOfDealDamageTime = false;
  ShowBombers(true);
  Tweens::LocalMoveY(movingObject, _finalYToStop, _timeMoving).Eased(Engine::Ease::Linear).OnComplete(this, [this] {
    ShowBombers(false);
  });
  Run(Explosions());
  Run(Damage());
}

void PlayerSkill::ShowBombers(bool shown) {
  _duringSkill = shown;
  // Done on showing and on hiding, so each sweep starts from below the picture.
  movingObject->SetLocalPosition(_posToStartMoving);
  movingObject->SetActive(shown);
}

Engine::Vec2 PlayerSkill::GenerateExplosionPosition() const {
  // A half width of 4.5 keeps explosions between -3.5 and 3.5.
  const float reach = _halfWidth - kBombSideMargin;
  const float front = movingObject->Position().y;
  const float x = Engine::Random::Range(-reach, reach);
  return {x, Engine::Random::Range(front - kBombTrail, front)};
}

Engine::Routine PlayerSkill::Explosions() {
  co_await Engine::Seconds(_waitTimeDrop);
  // Stops at the end of the damage or of the sweep's time, whichever comes first.
  for (int count = 0; !_reachEndOfDealDamageTime && count * _timeEachExplosion < _timeMoving; ++count) {
    Corvane::Fu::SpawnExplosion(explosion, GenerateExplosionPosition());
    if (count % 2 == 0) _seq.Restart();
    co_await Engine::Seconds(_timeEachExplosion);
  }
}

Engine::Routine PlayerSkill::Damage() {
  co_await Engine::Seconds(_waitTimeDrop);
  // A window of 4 seconds and an interval of 0.5 give 8 ticks, since 8 * 0.5 is no longer below 4.
  for (int tick = 0; !_reachEndOfDealDamageTime && tick * _timeDealDamageEach < _timeDealDamage; ++tick) {
    Vorn::Logger::Log(Engine::Format("Take amage skill: {0}", _damage));
    PlayerAttack::HurtAllEnemies(_damage);
    PlayerAttack::ReleaseEnemyBullets();
    co_await Engine::Seconds(_timeDealDamageEach);
  }
  _reachEndOfDealDamageTime = true;
}
