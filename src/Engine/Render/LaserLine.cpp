/*
 * Casts a ray in each late update while the beam is on, and keeps the length it reached for Draw
 * to turn into a ribbon of two points. A length of 0 means there is nothing to draw, which is why
 * switching off and disabling both reset it.
 */
#include "Engine/Render/LaserLine.h"

#include "Engine/Scene/Describe.h"

namespace Engine {

REGISTER_COMPONENT(LaserLine);

void LaserLine::Describe(Schema<LaserLine>& schema) {
  schema.Extends<RibbonRenderer>();
  schema.Field("on", &LaserLine::on_);
  schema.Field("hits", &LaserLine::hits);
  schema.Field("range", &LaserLine::range);
  schema.Field("scrollSpeed", &LaserLine::scrollSpeed);
  schema.Field("target", &LaserLine::target);
  schema.Field("turnRate", &LaserLine::turnRate);
  schema.Field("impact", &LaserLine::impact);
  schema.Operation("SetOn", &LaserLine::SetOn);
}

void LaserLine::SetOn(bool on) {
  on_ = on;
  if (on) return;
  length_ = 0;
  if (impact) impact->SetActive(false);
}

void LaserLine::OnLateUpdate() {
  if (!on_) return;
  // Turning comes first, so that the ray below already follows the new heading.
  TurnToTarget();
  const std::optional<RayHit> hit = Physics::RayCast(Owner().Position(), Owner().Up(), range, hits);
  length_ = hit ? hit->distance : range;

  // The fraction keeps the offset from growing without end: 0.1 less 0.3 wraps round to 0.8.
  textureOffset = glm::fract(textureOffset - scrollSpeed * Time::Delta());
  if (impact) {
    if (hit) impact->SetPosition(hit->point);
    impact->SetActive(hit.has_value());
  }
  if (hit && Time::Delta() > 0) Hit.Raise(*hit);
}

void LaserLine::TurnToTarget() {
  if (!target || turnRate <= 0) return;
  const float turn = DeltaAngle(AngleOf(Owner().Up()), AngleOf(target->Position() - Owner().Position()));
  Owner().SetAngle(Owner().Angle() + MoveTowards(0, turn, turnRate * Time::Delta()));
}

void LaserLine::Draw(DrawList& list) {
  if (length_ <= 0) return;
  // With range 20 and a hit at 5, the last argument is 0.25.
  const Vec2 muzzle = Owner().Position();
  // `tiling` is for the whole range, so a beam that is cut short does not squeeze its sprite.
  DrawThrough(list, std::array{muzzle, muzzle + Owner().Up() * length_}, length_ / range);
}

}  // namespace Engine
