#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"
#include "Engine/Scene/Template.h"
#include "Game/Corvane/Core/PointAndAction.h"

namespace Engine {
class PathFollower;
}

namespace Corvane {

enum class EnemyKilledBy { Player, DeadZone, TimeOut };

/// Something that an enemy can do, under the name that triggers know it by.
struct EnemyAction {
  static void Describe(Engine::Schema<EnemyAction>& schema);

  std::string displayName;
  Engine::Signal<> action;
};

/// The base of every enemy and boss. It lives many lives: a turn takes it from the pool, restarts it and gives it a
/// path and triggers, and `Die` hands it back.
class BaseEnemy : public Engine::Component {
 public:
  static void Describe(Engine::Schema<BaseEnemy>& schema);

  virtual void Restart();
  virtual void SetPathAndAction(Engine::Template path, const std::vector<PointAndAction>& pointAndAction,
                                int framePauseAfterSetPath);
  virtual void SetPath(Engine::Template path, int framePauseAfterSetPath);
  /// Binds one trigger, for this life. The path must be set first.
  virtual void SetAction(const std::string& type, int x, const std::string& actionName, float y);

  virtual void OnTakeDamage(int damage);
  /// The only way out of the level. A second death in one life is ignored.
  virtual void Die(EnemyKilledBy type);
  virtual void Die(int type);
  /// The turn's time is up. This only flags the enemy and runs its "Time Out" actions: it flies on until it dies.
  virtual void ForceRemove();

  std::vector<std::string> GetListActionName() const;
  /// Null when there is no such action.
  const Engine::Signal<>* GetActionByName(std::string_view name) const;

  /// Out of the pool: from its spawn to its death.
  bool IsSpawned() const;
  /// Empty for an enemy without a path follower.
  Engine::Ref<Engine::PathFollower> M_SplineMove();

  /// What the level counts it as.
  std::string ID;
  int score = 0;
  int maxHP = 0;
  int currentHP = 0;
  /// Turns that scale `maxHP` keep the template's here.
  int baseHP = 0;
  /// Its order in its turn.
  int index = 0;
  Engine::Template dieExplosion;
  /// Raised when the player kills it.
  Engine::Signal<> deadEvent;
  Engine::Signal<> forceRemoveEvent;
  std::vector<EnemyAction> m_Action;
  bool isRemoved = false;
  std::vector<float> properties;

 protected:
  BaseEnemy() = default;

  /// Holds the enemy all but still for that many frames.
  virtual Engine::Routine PauseAndResumeMoveAfterFrame(float startSpeed, int frame);
  /// Called when that hold ends.
  virtual void RestartAnimator() {}

  /// Sets off along a copy from "PathPool", and hands back the one before.
  void FollowPathCopy(Engine::Ref<Engine::Object> copy);

  // Steps of `Die`, for the classes that die in their own way.
  void CountTurnDown() const;
  void CreditKill() const;
  void LeaveLevel();

  /// This life's copy of the path.
  Engine::Ref<Engine::Object> newPathTransform;

 private:
  /// -1 without a path.
  int LastWaypoint();
  /// Only logs a warning when the path has no such waypoint.
  void BindToWaypoint(int waypoint, const std::string& actionName, std::function<void()> listener);
  void WarnOfSkipped(const std::string& actionName, std::string_view reason) const;

  Engine::Ref<Engine::PathFollower> smtmp;
};

}  // namespace Corvane
