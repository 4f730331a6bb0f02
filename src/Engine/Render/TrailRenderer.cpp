/*
 * Keeps a list of recent positions, newest first, which late updates extend and trim by age and
 * drawing joins into a band.
 */
#include "Engine/Render/TrailRenderer.h"

#include "Engine/Scene/Describe.h"

namespace Engine {

REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(Schema<TrailRenderer>& schema) {
  schema.Field("time", &TrailRenderer::time);
  schema.Extends<RibbonRenderer>();
  schema.Operation("Clear", &TrailRenderer::Clear);
}

TrailRenderer::TrailRenderer() { colors = {kWhite, kWhite.WithAlpha(0)}; }

void TrailRenderer::OnLateUpdate() {
  constexpr float kShortestStep = 0.05f;
  while (!marks_.empty() && Time::Now() - marks_.back().madeAt > time) marks_.pop_back();
  const Vec2 position = Owner().Position();
  // Less than 0.05 from the newest mark adds none, so a resting object's trail runs out as its
  // marks age.
  if (marks_.empty() || glm::distance(marks_.front().position, position) >= kShortestStep)
    marks_.insert(marks_.begin(), {position, Time::Now()});
}

void TrailRenderer::Draw(DrawList& list) {
  // The newest mark can lag behind the object, so the path starts at the object itself.
  std::vector<Vec2> path{Owner().Position()};
  for (const Mark& mark : marks_) path.push_back(mark.position);
  DrawThrough(list, path);
}

}  // namespace Engine
