#include "Game/Corvane/Core/BaseTurnManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Motion/Path.h"
#include "Engine/Scene/Describe.h"

namespace Corvane {
namespace {

// The dead zone begins beyond these (battle/DeadZone); the picture ends at these.
constexpr Engine::Vec2 kDeadZone{11, 17};
constexpr Engine::Vec2 kPicture{4.5f, 8};

bool Beyond(Engine::Vec2 point, Engine::Vec2 edge) { return std::abs(point.x) > edge.x || std::abs(point.y) > edge.y; }

}  // namespace

REGISTER_COMPONENT(BaseTurnManager);

void BaseTurnManager::Describe(Engine::Schema<BaseTurnManager>& schema) {
  schema.Field("path", &BaseTurnManager::path);
}

void BaseTurnManager::CheckContent() const {
  if (!path) return;
  const auto route = path->Get<Engine::Path>();
  if (!route) return ReportProblem("the path's template has no Path");
  if (route->points.empty()) return ReportProblem("the path has no points");
  // Each copy is placed where its enemy spawns, which is about where the turn stands.
  const auto place = [this](Engine::Vec2 point) { return Owner().Position() + path->ToWorld().Vector(point); };
  // An enemy must either leave through the dead zone or stay where the player can shoot it.
  const auto inReach = [&](Engine::Vec2 point) { return !Beyond(place(point), kPicture); };
  if (route->looped) {
    if (std::ranges::none_of(route->points, inReach)) {
      ReportProblem("the path loops out of the player's reach, so its enemies can neither leave nor be shot");
    }
    return;
  }
  const Engine::Vec2 end = place(route->points.back());
  if (!Beyond(end, kDeadZone) && !inReach(route->points.back())) {
    ReportProblem(
        fmt::format("the path ends at ({:g}, {:g}), out of reach and short of the dead zone, so its enemies "
                    "never leave",
                    end.x, end.y));
  }
}

}  // namespace Corvane
