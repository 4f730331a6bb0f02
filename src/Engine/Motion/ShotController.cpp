#include "Engine/Motion/ShotController.h"

#include "Engine/Motion/Bullet.h"
#include "Engine/Scene/Describe.h"

namespace Engine {
namespace {

// 0.1f is a hair more than six steps, and must not take seven.
constexpr double kTolerance = 1e-4;

}  // namespace

REGISTER_COMPONENT(ShotController);

void ShotController::Describe(Schema<ShotController>& schema) {
  schema.Field("bullet", &ShotController::bullet);
  schema.Field("shots", &ShotController::shots);
  schema.Field("loop", &ShotController::loop);
  schema.Field("startDelay", &ShotController::startDelay);
  schema.Field("startOnWake", &ShotController::startOnWake);
  schema.Field("startOnEnable", &ShotController::startOnEnable);
  schema.Field("fired", &ShotController::fired);
  schema.Operation("Start", &ShotController::Start);
  schema.Operation("Stop", &ShotController::Stop);
}

void ShotController::CheckContent() const {
  for (const Shot& shot : shots) {
    if (const auto problem = shot.Problem()) ReportProblem(*problem);
    const Template source = BulletOf(shot);
    if (!source || !source->Get<Bullet>()) ReportProblem("a shot needs a template with a Bullet");
  }
}

void ShotController::OnWake() {
  if (startOnWake) Start();
}

void ShotController::OnEnable() {
  if (startOnEnable) Start();
}

void ShotController::Start() {
  if (shooting_ || shots.empty() || !Owner().IsActiveInHierarchy()) return;
  shooting_ = true;
  wait_ = startDelay;
  shot_ = 0;
  volley_ = round_ = 0;
}

void ShotController::OnLateUpdate() {
  if (!shooting_ || Time::Delta() == 0) return;

  // What is left over of a wait counts towards the next, so that a rate of fire need not be a whole number of frames.
  const bool isDue = wait_ <= kTolerance;
  while (shooting_ && wait_ <= kTolerance) {
    // At most one round a frame, or a list without delays would never end.
    if (FireVolley()) break;
  }
  wait_ = std::max(wait_, 0.0) - Time::Delta();
  if (isDue) fired.Raise();
}

bool ShotController::FireVolley() {
  const Shot& shot = shots.at(shot_);
  const int volleysSoFar = round_ * shot.volleys + volley_;
  const bool endsShot = ++volley_ >= shot.volleys;
  wait_ += endsShot ? shot.afterDelay : shot.interval;
  if (endsShot) {
    volley_ = 0;
    shot_ = (shot_ + 1) % shots.size();
  }
  const bool endsRound = endsShot && shot_ == 0;
  if (endsRound) {
    ++round_;
    shooting_ = loop;
  }
  shot.Fire(Owner(), BulletOf(shot), volleysSoFar);
  return endsRound;
}

}  // namespace Engine
