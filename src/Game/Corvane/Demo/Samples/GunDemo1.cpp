/*
 * Switches a turret's collider, renderer and shots on or off together, by a count that Restart
 * takes from the first property and SetCountToShow changes later.
 */
#include "Game/Corvane/Demo/Samples/GunDemo1.h"

#include "Engine/Motion/ShotController.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Describe.h"

namespace Corvane::Demo {

REGISTER_COMPONENT(GunDemo1);

void GunDemo1::Describe(Engine::Schema<GunDemo1>& schema) {
  schema.Extends<GunTurret>();
  schema.Field("_countToShow", &GunDemo1::_countToShow);
  schema.Operation("ShowUp", &GunDemo1::ShowUp);
  schema.Operation("Hide", &GunDemo1::Hide);
}

void GunDemo1::OnWake() {
  renderer_ = Owner().Get<Engine::SpriteRenderer>();
  collider_ = Owner().Get<Engine::Collider>();
}

void GunDemo1::Restart() {
  // GunTurret::Restart reads this flag, so it is cleared first, or the gun would start to shoot
  // before its count is known.
  startShotOnRestart = false;
  GunTurret::Restart();
  // Comes after the base restart, which sets IsRunning: a count of 0 then shows the gun here,
  // while 3 leaves it to be hidden below.
  SetCountToShow(properties.empty() ? 0 : static_cast<int>(properties[0]));
  if (_countToShow > 0) Hide();
}

void GunDemo1::SetCountToShow(int count) {
  _countToShow = count;
  if (count == 0 && IsRunning) ShowUp();
}

void GunDemo1::ShowUp() {
  collider_->SetEnabled(true);
  renderer_->SetEnabled(true);
  if (_shotCtrl) _shotCtrl->Start();
}

void GunDemo1::Hide() {
  collider_->SetEnabled(false);
  renderer_->SetEnabled(false);
  if (_shotCtrl) _shotCtrl->Stop();
}

}  // namespace Corvane::Demo
