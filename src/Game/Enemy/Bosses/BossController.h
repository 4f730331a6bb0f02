#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"
#include "Engine/Time/Ease.h"
#include "Engine/Time/Tween.h"

namespace Corvane {
class BaseEnemy;
}

namespace NewBoss {

class BossChildController;

/// The body of a modular boss. It carries the parts, moves in one pattern at a time, and leaves when the last part is
/// gone. Its template wires which pattern runs when.
class BossController : public Engine::Component {
 public:
  static void Describe(Engine::Schema<BossController>& schema);

  void SetupBossAttribute();
  void AddBossChildActive() { ++CountBossChildActive; }
  void AllBossChildReady() { ShowParts(true); }
  void AllBossChildNotReady() { ShowParts(false); }
  void ReadyFighter() { eventReadyFighter.Raise(); }
  /// Counted for the quests, and gone without score.
  void BossDead();

  // Every movement replaces the pattern before it.
  void MovementX(float x);
  void MovementY(float y);
  void MovementPingPongX(float x);
  void MovementPingPongY(float y);
  void MovementRandomInBound(float bound);
  /// -1 picks a collection at random, once.
  void MovementRandomWithCollect(int indexCollect);
  void ForceQuitTweenPingPong();
  void ToggleMoveRandomXAxisInBound() { isMoveRandomXAxisInBound = !isMoveRandomXAxisInBound; }
  void ToggleMoveRandomYAxisInBound() { isMoveRandomYAxisInBound = !isMoveRandomYAxisInBound; }

  static float GetPositionWithSignPingPong(bool sign, float value) { return sign ? value : -value; }
  static bool GetTrueOrFalse();

  Engine::Ref<Corvane::BaseEnemy> baseEnemy;
  Engine::Ref<BossController> bossController;
  int CountBossChildActive = 2;
  /// Units a second; in the random patterns with `useTime`, seconds.
  float speedMovement = 1;
  Engine::Ease easeMovement = Engine::Ease::Linear;
  Engine::Tween tweenMovement;
  Engine::Task pingPongRoutine;
  bool signPingPong = false;
  float delayBeforeAttack = 0;  // seconds
  bool useTime = false;
  Engine::Vec2 delayNextPosRandomBound{1, 2};
  bool isMoveRandomXAxisInBound = false;
  bool isMoveRandomYAxisInBound = false;
  Engine::Vec2 newPositionRandomInBound{0};
  Engine::Vec2 delayNextPosInCollect{1, 2};
  std::vector<Engine::Ref<Engine::Object>> collectPointRandom;
  std::vector<Engine::Ref<Engine::Object>> allPoint;
  int lengtAllPoint = 0;
  std::vector<Engine::Ref<BossChildController>> childs;
  Engine::Signal<> eventReadyFighter;

 protected:
  void OnWake() override;

 private:
  void ShowParts(bool shown);
  Engine::Tween MoveAxis(bool horizontal, float to, bool bySpeed) const;
  /// One move of a random pattern, kept as the pattern's tween.
  Engine::Tween MoveTo(Engine::Vec2 target);
  Engine::Routine PingPong(bool horizontal, float value);
  Engine::Routine RandomInBound(float bound);
  Engine::Routine RandomWithCollect(int indexCollect);
};

}  // namespace NewBoss
