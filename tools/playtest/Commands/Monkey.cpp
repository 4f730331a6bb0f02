// A player with no idea what they are doing.
#include "Command.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Scenes.h"
#include "Hand.h"
#include "Run.h"
#include "Sight.h"
#include "Stage.h"
#include "Target.h"

namespace Playtest {
namespace {

constexpr double kDefaultLimit = 120;  // seconds

/// Has a random source of its own, so that what it does is not tangled up with the game's draws.
class Monkey {
 public:
  explicit Monkey(uint64_t seed) : random_(seed) {}

  /// A lost player's move: mostly the back key, otherwise any control.
  void LookForAWay() {
    if (random_.Range(0, 100) < kBackShare) {
      Hand::PressBack();
    } else {
      TapAControl();
    }
    Stage::RunSeconds(kLookingTime);
  }

  void Act() {
    const int roll = random_.Range(0, 100);
    if (roll < 55) {
      TapAControl();
    } else if (roll < 70) {
      Hand::Tap(AnyPoint());
    } else if (roll < 88) {
      const Engine::Vec2 from = AnyPoint();
      const Engine::Vec2 to = AnyPoint();
      Hand::Drag(from, to, random_.Range(0.05f, 0.8f));
    } else if (roll < 98) {
      Hand::PressBack();
    } else {
      Stage::Suspend();
      Stage::RunSeconds(random_.Range(0.1f, 600.0f));
      Stage::Resume();
    }
    // Mostly in a hurry, to catch screens in the middle of their moves.
    const float pause = random_.Fraction();
    Stage::RunFrames(1 + static_cast<int>(pause * pause * pause * kLongestPause));
  }

 private:
  static constexpr int kLongestPause = 90;  // frames
  static constexpr int kBackShare = 60;     // percent
  static constexpr double kLookingTime = 0.5;

  Engine::Vec2 AnyPoint() {
    const float x = random_.Fraction();
    return Engine::Vec2(x, random_.Fraction()) * Engine::Screen::kSize;
  }

  void TapAControl() {
    std::vector<Engine::Vec2> points;
    for (const Engine::Ref<Engine::Object>& object : AllObjects()) {
      if (IsControl(*object) && IsVisible(*object) && !CoverOf(*object)) points.push_back(PointOn(*object));
    }
    Hand::Tap(points.empty() ? AnyPoint() : points[random_.Range(0, static_cast<int>(points.size()))]);
  }

  Engine::RandomSource random_;
};

// It may well find the way to quit, which ends its turn.
const Command monkey("monkey", Command::Needs::RunningGame, [](Words& words) {
  const int64_t lastFrame = Engine::Time::Frame() + std::lround(words.Number() * Engine::Time::kFramesPerSecond);
  Monkey player(Engine::RandomSource(Run::Current().seed).Next() + Run::Current().carried->nextLine);
  while (Stage::IsRunning() && Engine::Time::Frame() < lastFrame) player.Act();
});

// Whether the back key and the controls in sight lead to the target, uncovered, within the limit. The target being
// in sight already is enough.
const Command reach("reach", Command::Needs::RunningGame, [](Words& words) {
  const Target target(words);
  const double limit = words.NumberOr(kDefaultLimit);
  const int64_t lastFrame = Engine::Time::Frame() + std::lround(limit * Engine::Time::kFramesPerSecond);
  Monkey player(Engine::RandomSource(Run::Current().seed).Next() + Run::Current().carried->nextLine);
  const auto isThere = [&] {
    const Engine::Ref<Engine::Object> found = target.Visible();
    return found && !CoverOf(*found);
  };
  while (!isThere()) {
    if (!Stage::IsRunning()) throw Failure(target.Text() + " by the back key and the controls", "the game ended");
    if (Engine::Time::Frame() >= lastFrame) {
      throw Failure(target.Text() + " by the back key and the controls",
                    "still not there in " + Engine::Scenes::ActiveName());
    }
    player.LookForAWay();
  }
});

}  // namespace
}  // namespace Playtest
