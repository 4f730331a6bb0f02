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

  /// A lost player's move: mostly the back key, otherwise any control but that which says yes to quitting. Says what
  /// it was, and where.
  std::string LookForAWay() {
    std::string move = "the back key in " + Engine::Scenes::ActiveName();
    if (random_.Range(0, 100) < kBackShare) {
      Hand::PressBack();
    } else {
      Words quitting(kQuitting);
      move = TapAControl(Target(quitting).Matches()) + " in " + Engine::Scenes::ActiveName();
    }
    Stage::RunSeconds(kLookingTime);
    return move;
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
  static constexpr std::string_view kQuitting = "@ShowPopUpChoose.Yes()";

  Engine::Vec2 AnyPoint() {
    const float x = random_.Fraction();
    return Engine::Vec2(x, random_.Fraction()) * Engine::Screen::kSize;
  }

  /// Says what it tapped.
  std::string TapAControl(const std::vector<Engine::Ref<Engine::Object>>& shunned = {}) {
    // With every control covered, as by a tutorial that lets through only the tap on the control that it rings, one
    // of them is tapped all the same.
    std::vector<Engine::Ref<Engine::Object>> controls, covered;
    for (const Engine::Ref<Engine::Object>& object : AllObjects()) {
      if (!IsControl(*object) || !IsVisible(*object) || std::ranges::find(shunned, object) != shunned.end()) continue;
      (CoverOf(*object) ? covered : controls).push_back(object);
    }
    if (controls.empty()) controls = std::move(covered);
    if (controls.empty()) {
      Hand::Tap(AnyPoint());
      return "a tap on nothing";
    }
    // Described first, since the tap may well end the control.
    const Engine::Object& control = *controls[random_.Range(0, static_cast<int>(controls.size()))];
    std::string tapped = "a tap on " + LabelOf(control).value_or(control.Path());
    Hand::Tap(PointOn(control));
    return tapped;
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
  std::string lastMove = "nothing";
  while (!isThere()) {
    if (!Stage::IsRunning()) {
      throw Failure(target.Text() + " by the back key and the controls", "the game ended after " + lastMove);
    }
    if (Engine::Time::Frame() >= lastFrame) {
      throw Failure(target.Text() + " by the back key and the controls",
                    "still not there in " + Engine::Scenes::ActiveName());
    }
    lastMove = player.LookForAWay();
  }
});

}  // namespace
}  // namespace Playtest
