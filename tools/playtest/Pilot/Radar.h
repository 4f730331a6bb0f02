#pragma once

#include <string_view>
#include <vector>

#include "Engine/Physics/Shape.h"

namespace Playtest {

/// Something that the pilot has seen. Its shape is good until the next frame.
struct Blip {
  Engine::Vec2 Center() const { return shape.bounds.Center(); }

  uint32_t identity = 0;
  Engine::Shape shape;
  /// Judged from where it was at the look before, so 0 for something new.
  Engine::Vec2 velocity{0};
  bool hurts = false;
};

/// What a player sees of a battle: where things are and how they move, but not what they will do.
class Radar {
 public:
  void Look();

  std::vector<Blip> enemies;
  std::vector<Blip> shots;
  std::vector<Blip> items;

 private:
  struct Sighting {
    uint32_t identity;
    Engine::Vec2 center;
  };

  void Scan(std::string_view layer, std::vector<Blip>& blips);

  // `before_` is sorted by identity.
  std::vector<Sighting> before_, now_;
  double lastLook_ = 0;
};

}  // namespace Playtest
