/*
 * Picks a random loop, sets it as the enemy's path and has the mover circle it. SetLoopPath first
 * tweens the object to the loop's position and then loops with pathType, while SetLoopPathInstanly
 * loops at once with the mover's default. Both share check, so whichever of them finds a path
 * first shuts out every later call.
 */
#include "Game/Enemy/Movers/PathLoopAction.h"

#include "Engine/Core/Random.h"
#include "Engine/Motion/PathFollower.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Time/Tweens.h"
#include "Game/Corvane/Core/BaseEnemy.h"

REGISTER_COMPONENT(PathLoopAction);

void PathLoopAction::Describe(Engine::Schema<PathLoopAction>& schema) {
  schema.Field("pathLoops", &PathLoopAction::pathLoops);
  schema.Field("timeTransformPath", &PathLoopAction::timeTransformPath);
  schema.Field("easeTransform", &PathLoopAction::easeTransform);
  schema.Field("pathType", &PathLoopAction::pathType);
  schema.Field("check", &PathLoopAction::check);
  schema.Operation("SetLoopPath", &PathLoopAction::SetLoopPath);
  schema.Operation("SetLoopPathInstanly", &PathLoopAction::SetLoopPathInstanly);
}

void PathLoopAction::OnWake() {
  _base = Owner().Get<Corvane::BaseEnemy>();
  if (!_base)
    Engine::Log::Warning("This object: " + Owner().Name() + " has not valid for ExtendAction. Missing Base Enemy");
}

Engine::Template PathLoopAction::ChoosePath() const {
  if (pathLoops.empty()) {
    Engine::Log::Warning("Paths was not found at Set Path Loop, use default instead");
    // An empty template makes the callers return before they raise check, so the enemy keeps its
    // present path and a later call may try again.
    return {};
  }
  return pathLoops[Engine::Random::Range(0, static_cast<int>(pathLoops.size()))];
}

void PathLoopAction::Loop(Engine::Template path, bool withType) {
  // The path goes in before the mover is told to loop, so that the loop applies to the new path
  // and not the old one.
  _base->SetPath(path, 0);
  const auto mover = _base->M_SplineMove();
  if (withType) {
    mover->Loop(pathType);
  } else {
    mover->Loop();
  }
}

void PathLoopAction::SetLoopPath() {
  if (check != 0 || !_base) return;
  const Engine::Template path = ChoosePath();
  if (!path) return;
  // Raised before the glide and not at its end, or a second call during the tween would start
  // another one towards a different loop.
  ++check;
  const Engine::Vec2 start = path->Position();
  // The path is captured by value, because the callback runs after this method has returned.
  Engine::Tweens::Move(Owner(), start, timeTransformPath).Eased(easeTransform).OnComplete(this, [this, path] {
    Loop(path, true);
  });
}

void PathLoopAction::SetLoopPathInstanly() {
  timeTransformPath = 0;
  if (check != 0 || !_base) return;
  const Engine::Template path = ChoosePath();
  if (!path) return;
  Loop(path, false);
  ++check;
}
