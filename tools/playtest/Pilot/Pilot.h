#pragma once

#include <optional>

#include "Engine/Core/Random.h"
#include "Engine/Core/Ref.h"
#include "Pilot/Radar.h"

class PlayerController;

namespace Playtest {

/// A player of battles. It touches nothing but the pointer, and lets go of that whenever the plane is not its to fly.
class Pilot {
 public:
  /// `Guns` flies as `Fly` does and keeps the air strike unused, as for a picture of a fight that no bomber crosses.
  enum class Style { Off, Fly, Guns, Ram };

  void SetStyle(Style style);
  /// Feeds the input for the coming frame.
  void Act();

 private:
  void Plan(Engine::Vec2 position);
  std::optional<Engine::Vec2> ItemToCollect(Engine::Vec2 position) const;
  std::optional<Engine::Vec2> FiringPosition(Engine::Vec2 position);
  const Blip* ChooseTarget(Engine::Vec2 position);
  Engine::Vec2 ThingToRam(Engine::Vec2 position) const;
  bool WantsStrike() const;

  void Grip(const PlayerController& plane);
  void Steer(const PlayerController& plane) const;
  void LetGo();

  Style style_ = Style::Off;
  Radar radar_;
  Engine::RandomSource random_;
  Engine::Vec2 waypoint_{0};
  int framesToPlan_ = 0;
  bool holding_ = false;
  uint32_t target_ = 0;
  double tiredOfTargetAt_ = 0;
  /// When there was last nothing to shoot at.
  double lastCalm_ = 0;
  double nextStrikeCheck_ = 0;
  /// Where the strike's button is, while the pilot is on its way to press it.
  std::optional<Engine::Vec2> strikeAt_;
};

}  // namespace Playtest
