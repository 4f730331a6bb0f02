// Checks of where things of a battle are drawn, in the pointer's units: an enemy that circles, takes its place in a
// formation or flies off, which no label tells.
#include <cmath>
#include <functional>
#include <vector>

#include <fmt/format.h>

#include "Command.h"
#include "Engine/Scene/Object.h"
#include "Sight.h"
#include "Stage.h"
#include "Support/Patience.h"
#include "Target.h"

namespace Playtest {
namespace {

using enum Command::Needs;

constexpr float kPictureWidth = 720;
constexpr float kPictureHeight = 1280;

struct Place {
  Engine::Vec2 point;
  float within = 0;

  explicit Place(Words& words) {
    point.x = static_cast<float>(words.Number());
    point.y = static_cast<float>(words.Number());
    within = static_cast<float>(words.Number());
  }

  std::string Text() const { return fmt::format("{:.0f} units of {:.0f} {:.0f}", within, point.x, point.y); }
};

std::vector<Engine::Vec2> ShownPoints(const Target& target) {
  std::vector<Engine::Vec2> points;
  for (const Engine::Ref<Engine::Object>& object : target.Matches()) {
    if (object && IsVisible(*object)) points.push_back(PointOn(*object));
  }
  return points;
}

float DistanceBetween(Engine::Vec2 a, Engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool IsInPicture(Engine::Vec2 point) {
  return point.x >= 0 && point.x <= kPictureWidth && point.y >= 0 && point.y <= kPictureHeight;
}

std::string Found(const std::vector<Engine::Vec2>& points) {
  if (points.empty()) return "none shown";
  std::string found;
  for (const Engine::Vec2 point : points)
    found += fmt::format("{}{:.0f} {:.0f}", found.empty() ? "at " : ", ", point.x, point.y);
  return found;
}

bool AnyNear(const std::vector<Engine::Vec2>& points, const Place& place) {
  return std::ranges::any_of(points,
                             [&](Engine::Vec2 point) { return DistanceBetween(point, place.point) <= place.within; });
}

// expect near TARGET X Y R: one of the shown objects of that name is drawn within R of the point.
const Command expectNear("expect near", RunningGame, [](Words& words) {
  const Target target(words);
  const Place place(words);
  const std::vector<Engine::Vec2> points = ShownPoints(target);
  if (!AnyNear(points, place)) throw Failure(fmt::format("{} within {}", target.Text(), place.Text()), Found(points));
});

/// Runs until the points shown of the target pass `holds`, or fails, saying what was wanted and where they were.
void RunUntilPoints(Words& words, const std::function<bool(const std::vector<Engine::Vec2>&, const Place&)>& holds,
                    const std::function<std::string(const Target&, const Place&)>& wanted) {
  const Target target(words);
  const Place place(words);
  const double seconds = words.NumberOr(Patience::Seconds());
  std::vector<Engine::Vec2> points;
  const auto done = [&] {
    points = ShownPoints(target);
    return holds(points, place);
  };
  if (!Stage::RunUntil(done, seconds)) throw Failure(wanted(target, place), Found(points));
}

// until near TARGET X Y R [SECONDS]: runs until one of them is, such as an enemy that flies to its place.
const Command untilNear("until near", RunningGame, [](Words& words) {
  RunUntilPoints(
      words, [](const auto& points, const Place& place) { return AnyNear(points, place); },
      [](const Target& target, const Place& place) {
        return fmt::format("{} within {}", target.Text(), place.Text());
      });
});

// until away TARGET X Y R [SECONDS]: runs until some are shown and none lies within R of the point, such as a boss that
// drifts from where it stopped.
const Command untilAway("until away", RunningGame, [](Words& words) {
  RunUntilPoints(
      words, [](const auto& points, const Place& place) { return !points.empty() && !AnyNear(points, place); },
      [](const Target& target, const Place& place) {
        return fmt::format("{} shown, and none within {}", target.Text(), place.Text());
      });
});

// until out of sight TARGET [SECONDS]: runs until nothing of that name is drawn in the picture, such as enemies that
// fly off without dying, whether or not something then takes them away.
const Command untilOutOfSight("until out of sight", RunningGame, [](Words& words) {
  const Target target(words);
  const double seconds = words.NumberOr(Patience::Seconds());
  std::vector<Engine::Vec2> points;
  const auto gone = [&] {
    points = ShownPoints(target);
    return std::ranges::none_of(points, IsInPicture);
  };
  if (!Stage::RunUntil(gone, seconds)) throw Failure(target.Text() + " out of the picture", Found(points));
});

}  // namespace
}  // namespace Playtest
