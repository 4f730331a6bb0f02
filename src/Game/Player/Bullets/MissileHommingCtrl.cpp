/*
 * Steers its object at a tagged target by turning it a little each frame and setting the body's
 * velocity, then moves it by translation once the target is dropped. Enabling resets the speed and
 * starts a search, and a timer drops the target after 2.5 seconds.
 */
#include "Game/Player/Bullets/MissileHommingCtrl.h"

#include "Engine/Motion/Bullet.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Corvane/Core/Const.h"

namespace {

constexpr float kHomingSeconds = 2.5f;

}  // namespace

REGISTER_COMPONENT(MissileHommingCtrl);

void MissileHommingCtrl::Describe(Engine::Schema<MissileHommingCtrl>& schema) {
  schema.Field("initialVelocity", &MissileHommingCtrl::initialVelocity);
  schema.Field("acceleration", &MissileHommingCtrl::acceleration);
  schema.Field("speedRotation", &MissileHommingCtrl::speedRotation);
  schema.Field("tagNameTarget", &MissileHommingCtrl::tagNameTarget);
  schema.Field("direction", &MissileHommingCtrl::direction);
  schema.Operation("FindTarget", &MissileHommingCtrl::FindTarget);
}

void MissileHommingCtrl::OnWake() {
  _bullet = Owner().Get<Engine::Bullet>();
  rg = Owner().Get<Engine::RigidBody>();
}

void MissileHommingCtrl::FindTarget() {
  _currentVelocity = initialVelocity;
  Search();
}

void MissileHommingCtrl::Search() {
  m_target = Engine::Scenes::FindWithTag(tagNameTarget);
  Engine::After(*this, kHomingSeconds, [this] { m_target = {}; });
}

void MissileHommingCtrl::OnUpdate() {
  const float seconds = Engine::Time::Delta();
  if (!m_target) {
    // The body keeps the velocity that homing gave it, and this comes on top.
    _currentVelocity += acceleration * seconds;
    Owner().Translate(Engine::Rotated(direction, Owner().Angle()) * (_currentVelocity * seconds));
  } else if (!m_target->IsActiveInHierarchy()) {
    // A target that was switched off is replaced at once. Unlike FindTarget, this keeps the
    // current speed.
    Search();
  } else {
    Home(seconds);
  }
}

void MissileHommingCtrl::Home(float seconds) {
  // Measured from the target to the missile, because the underside leads: up has to point away
  // from the target.
  const float wanted = Engine::HeadingOf(Owner().Position() - m_target->Position());
  // With speedRotation 2 and a frame of 0.1 seconds, a gap of 50 degrees closes by 10. The clamp
  // stops a long frame from turning past the target. The velocity below then uses the new angle.
  Owner().Rotate(Engine::DeltaAngle(Owner().Angle(), wanted) * Engine::Clamp01(speedRotation * seconds));
  rg->velocity = -_currentVelocity * Owner().Up();
}

void MissileHommingCtrl::OnTriggerEnter(Engine::Collider& other) {
  if (other.HasTag(Corvane::Const::deadZone)) _bullet->Release();
}
