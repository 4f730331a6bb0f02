#pragma once

#include <optional>
#include <string>

#include "Engine/Scene/Template.h"

namespace Engine {

template <class T>
class Schema;

enum class Pattern {
  Straight,  ///< side by side, `gap` apart
  NWay,      ///< a fan over `arc`
  Aimed,     ///< a fan centred on the target
  Circle,    ///< evenly all round
  Spiral,    ///< a circle that turns by `spin` from volley to volley
  Spread,    ///< `rows` fans at once, from `speed` up to `topSpeed`
  Random,    ///< anywhere in `arc`, at any speed from `speed` to `topSpeed`
  Homing,    ///< a fan whose bullets steer after the target
};

/// One entry of a shot controller: a formation of bullets, and how often it is fired. docs/battle.md has examples.
struct Shot {
  static void Describe(Schema<Shot>& schema);

  /// Fires one volley from the object, along its top. `volley` counts this entry's volleys since the gun started.
  void Fire(const Object& gun, Template source, int volley) const;
  /// What is wrong with the fields, if anything.
  std::optional<std::string> Problem() const;

  Pattern pattern = Pattern::Straight;
  /// In place of the controller's.
  Template bullet;
  /// Bullets in a volley, or in each row of one.
  int count = 1;

  // When, in seconds.
  int volleys = 1;
  float interval = 0.1f;
  /// From the last volley to the next entry. With 0 that one fires in the same frame.
  float afterDelay = 0;

  // Where, in the gun's own space and in degrees.
  Vec2 offset{0};
  float gap = 0;
  float angle = 0;
  float arc = 30;
  /// Without one a spiral turns by 15, and the other patterns do not turn.
  std::optional<float> spin;
  /// The tag of the target; the nearest active object that has it is taken. Any pattern but `Homing` is aimed at it.
  std::string at;

  // How the bullets fly.
  float speed = 5;
  std::optional<float> topSpeed;
  int rows = 3;
  float acceleration = 0;
  float turnRate = 120;
  float homingTime = 2;
};

}  // namespace Engine
