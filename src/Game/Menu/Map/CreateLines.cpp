/*
 * Draws a dotted line between each pair of neighbouring map positions, under a child object of its
 * own for each pair.
 */
#include "Game/Menu/Map/CreateLines.h"

#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"

using Engine::Vec2;

REGISTER_COMPONENT(CreateLines);

void CreateLines::Describe(Engine::Schema<CreateLines>& schema) {
  schema.Field("positions", &CreateLines::positions).Required();
  schema.Field("dot", &CreateLines::dot).Required();
  schema.Field("numPoints", &CreateLines::numPoints);
  schema.Field("distanceFromCenterOfMap", &CreateLines::distanceFromCenterOfMap);
}

void CreateLines::DrawLines() {
  // With fewer than two positions there is no pair, and nothing is drawn.
  for (int i = 0; i + 1 < std::ssize(positions); ++i) {
    const Vec2 from = positions[i]->Position();
    const Vec2 to = positions[i + 1]->Position();
    const Vec2 clearance = glm::normalize(to - from) * distanceFromCenterOfMap;
    const Vec2 start = from + clearance;
    // For levels at x = 0 and 7.75 with a distance of 0.5 and 7 points, the line runs from 0.5 to
    // 7.5 in steps of 1. The dots stand at 0.5 to 6.5, as the last one stays a step short of the
    // end.
    const Vec2 step = (to - clearance * 0.5f - start) / static_cast<float>(numPoints);

    const auto line = Engine::Object::Create(Engine::Format("Line_{0:00}", i), Owner());
    for (int k = 0; k < numPoints; ++k) {
      Engine::Instantiate(dot, {.parent = line, .position = start + step * static_cast<float>(k)});
    }
  }
}
