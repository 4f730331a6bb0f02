/*
 * Redraws the line in flashes: nothing is touched until more than `timerTimeOut` has passed, so at
 * 0.02 seconds a frame the default 0.05 gives a flash every third frame.
 */
#include "Game/Effects/Elecligting.h"

#include "Engine/Render/LineRenderer.h"
#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(Elecligting);

void Elecligting::Describe(Engine::Schema<Elecligting>& schema) {
  schema.Extends<Electric>();
  schema.Field("randomness", &Elecligting::randomness);
  schema.Field("timerTimeOut", &Elecligting::timerTimeOut);
}

void Elecligting::OnUpdate() {
  timer += Engine::Time::Delta();
  if (timer <= timerTimeOut) return;
  timer = 0;

  const Engine::Vec2 from = transformPointA->Position(), to = transformPointB->Position();
  lRend->tiling = glm::distance(from, to) / pointsCount;
  lRend->textureOffset = Jitter();
  // A length of 10 gives a tiling of 2, and strays of up to 2 / (5 * 2) = 0.2 on each axis.
  randomness = lRend->tiling / (pointsCount * half);

  std::vector<Engine::Vec2>& points = lRend->points;
  points.assign(pointsCount, from);
  for (int i = 1; i < pointsCount - 1; ++i)
    points[i] = Engine::Lerp(from, to, static_cast<float>(i) / (pointsCount - 1)) + Engine::Vec2{Jitter(), Jitter()};
  points.back() = to;
}
