/*
 * Changes its object's angle every frame in one of two ways. By default it eases towards the
 * player, and stays as it is while there is none; with IsRotate set, it waits out the gun's start
 * delay and then adds a fixed step.
 */
#include "Game/Enemy/Guns/RotateGunPlane.h"

#include "Engine/Motion/ShotController.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"
#include "Game/Enemy/Steering.h"

REGISTER_COMPONENT(RotateGunPlane);

void RotateGunPlane::Describe(Engine::Schema<RotateGunPlane>& schema) {
  schema.Field("turn", &RotateGunPlane::turn);
  schema.Field("IsRotate", &RotateGunPlane::IsRotate);
  schema.Field("xoayNguoc", &RotateGunPlane::xoayNguoc);
  schema.Field("speedRotate", &RotateGunPlane::speedRotate);
  schema.Field("gun", &RotateGunPlane::gun);
}

void RotateGunPlane::OnUpdate() {
  if (IsRotate) return Spin();
  if (const auto player = Corvane::QuickAccess::Player::transform()) {
    Steering::TwistTurn(Owner(), player->Position() - Owner().Position(), turn);
  }
}

void RotateGunPlane::Spin() {
  // The spin is counted in frames and not in time, so a frame with no elapsed time has to be
  // skipped, or the turret would go on turning while the game stands still.
  if (!gun || Engine::Time::Delta() == 0) return;
  waited_ += Engine::Time::Delta();
  // The step is not scaled by time: a speedRotate of 2 makes 120 degrees a second at 60 frames a
  // second.
  if (waited_ > gun->startDelay) Owner().SetAngle(Owner().Angle() + (xoayNguoc ? -speedRotate : speedRotate));
}
