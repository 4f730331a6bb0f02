/*
 * Turns the description of a shot into one volley of bullets. `Fire` finds the muzzle and the
 * target, settles the middle heading of the volley, and then spawns and launches each bullet with
 * its own deflection, speed and place in the row. `Problem` checks the numbers that this relies
 * on, and that patterns which need a target name its tag.
 */
#include "Engine/Motion/Shot.h"

#include <limits>

#include "Engine/Core/Random.h"
#include "Engine/Motion/Bullet.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"

namespace Engine {
namespace {

constexpr float kSpiralSpin = 15;
/// The top speed of a spread that gives none, as a multiple of its lowest.
constexpr float kSpreadSpeedRatio = 1.5f;

// Walks the tree depth first and keeps the nearest match so far. The distance starts at infinity,
// so the first match is taken.
struct NearestTagged {
  void SearchBelow(const Object& parent) {
    for (const auto& child : parent.ChildList()) {
      // Leaves out everything below a hidden object as well.
      if (!child->IsActive()) continue;
      if (child->HasTag(tag)) Consider(*child);
      SearchBelow(*child);
    }
  }

  void Consider(Object& object) {
    const float candidate = glm::distance(object.Position(), origin);
    // Of two equally near objects the first one found stays.
    if (candidate >= distance) return;
    distance = candidate;
    found = object;
  }

  std::string_view tag;
  Vec2 origin;
  Ref<Object> found;
  float distance = std::numeric_limits<float>::infinity();
};

Ref<Object> FindTarget(std::string_view tag, Vec2 origin) {
  if (tag.empty()) return {};
  NearestTagged search{tag, origin};
  for (const Object* root : Scenes::Roots()) search.SearchBelow(*root);
  return search.found;
}

/// Where item `index` of `count` lies between the first (0) and the last (1); a lone one is in the middle.
float Share(int index, int count) { return count > 1 ? static_cast<float>(index) / (count - 1) : 0.5f; }

/// A bullet's heading from the middle of its volley. They go from left to right.
float Deflection(const Shot& shot, int index) {
  switch (shot.pattern) {
    case Pattern::Straight:
      return 0;
    case Pattern::Circle:
    case Pattern::Spiral:
      // Divided by `count` and not by one less, as 360 degrees would fall on the first bullet
      // again: 4 bullets go to 0, 90, 180 and 270.
      return 360.0f * index / shot.count;
    case Pattern::Random:
      return shot.arc * (0.5f - Random::Fraction());
    default:
      // An `arc` of 60 with 3 bullets gives 30, 0 and -30; a lone bullet gets 0.
      return shot.arc * (0.5f - Share(index, shot.count));
  }
}

float Speed(const Shot& shot, int row) {
  if (shot.pattern == Pattern::Random) return Random::Range(shot.speed, shot.topSpeed.value_or(shot.speed));
  // A single row would otherwise get the share of a lone item, 0.5, and fly faster than `speed`.
  // Three rows at speed 4 without a `topSpeed` fly at 4, 5 and 6.
  if (row == 0) return shot.speed;
  return Lerp(shot.speed, shot.topSpeed.value_or(shot.speed * kSpreadSpeedRatio), Share(row, shot.rows));
}

}  // namespace

void Shot::Describe(Schema<Shot>& schema) {
  schema.Field("pattern", &Shot::pattern);
  schema.Field("bullet", &Shot::bullet);
  schema.Field("count", &Shot::count);
  schema.Field("volleys", &Shot::volleys);
  schema.Field("interval", &Shot::interval);
  schema.Field("afterDelay", &Shot::afterDelay);
  schema.Field("offset", &Shot::offset);
  schema.Field("gap", &Shot::gap);
  schema.Field("angle", &Shot::angle);
  schema.Field("arc", &Shot::arc);
  schema.Field("spin", &Shot::spin);
  schema.Field("at", &Shot::at);
  schema.Field("speed", &Shot::speed);
  schema.Field("topSpeed", &Shot::topSpeed);
  schema.Field("rows", &Shot::rows);
  schema.Field("acceleration", &Shot::acceleration);
  schema.Field("turnRate", &Shot::turnRate);
  schema.Field("homingTime", &Shot::homingTime);
}

void Shot::Fire(const Object& gun, Template source, int volley) const {
  const bool homes = pattern == Pattern::Homing;
  const Vec2 muzzle = gun.ToWorld().Point(offset);
  const Ref<Object> target = FindTarget(at, muzzle);
  // A homing bullet leaves along the gun's own angle and turns later. Without a target, the other
  // patterns do so too.
  const float aim = target && !homes ? HeadingOf(target->Position() - muzzle) : gun.Angle();
  // Each volley turns on by `spin`: volley 3 of a spiral that gives none starts 45 degrees round.
  const float middle = aim + angle + volley * spin.value_or(pattern == Pattern::Spiral ? kSpiralSpin : 0);
  // The whole width of the row, square to the middle heading. A `gap` of 0.5 with 5 bullets spans
  // 2 units, from -1 to 1 about the muzzle, left to right like the deflections.
  const Vec2 barrels = Rotated({gap * (count - 1), 0}, middle);

  for (int row = 0; row < (pattern == Pattern::Spread ? rows : 1); ++row) {
    for (int index = 0; index < count; ++index) {
      // Built once for each bullet, so that a random heading is the same for `Spawn` and `Launch`.
      const Flight flight{.heading = middle + Deflection(*this, index),
                          .speed = Speed(*this, row),
                          .acceleration = acceleration,
                          .target = homes ? target : nullptr,
                          .turnRate = turnRate,
                          .homingTime = homingTime};
      Bullet::Spawn(source, muzzle + barrels * (Share(index, count) - 0.5f), flight.heading)->Launch(flight);
    }
  }
}

// Gives the first problem found, or nothing. `rows` is checked for every pattern, though only a
// spread uses it.
std::optional<std::string> Shot::Problem() const {
  if (count < 1 || volleys < 1 || rows < 1) return "count, volleys and rows must be at least 1";
  if (interval < 0 || afterDelay < 0) return "a delay cannot be negative";
  if (at.empty() && (pattern == Pattern::Aimed || pattern == Pattern::Homing)) return "'at' must give the target's tag";
  return std::nullopt;
}

}  // namespace Engine
