#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Engine/Time/Tween.h"

namespace Engine {
class Camera;
}

/// The air strike. Bombers sweep up the picture, and for a while every enemy is hurt again and again and every enemy
/// bullet is cleared.
class PlayerSkill : public Engine::Component {
 public:
  static void Describe(Engine::Schema<PlayerSkill>& schema);

  /// Ignored while a strike runs. The first strike's damage holds for all later ones.
  void UseSkill(int damage);
  /// Listens to the present plane, after a swap.
  void ReSubscribe();
  void TestSkill();
  /// Somewhere just behind the bombers.
  Engine::Vec2 GenerateExplosionPosition() const;

  void CheckContent() const override;

  /// The bombers.
  Engine::Ref<Engine::Object> movingObject;
  float velocity = 4;
  /// How far outside the picture they start and end.
  float deltaYStarter = 3;
  Engine::Template explosion;

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  void PrepareShake();
  void ShowBombers(bool shown);
  Engine::Routine Explosions();
  Engine::Routine Damage();

  Engine::Vec2 _posToStartMoving{0};
  float _finalYToStop = 0;
  float _halfWidth = 4.5f;
  // Seconds: the sweep, the wait for the first bomb, the damage window, and the gaps between ticks and explosions.
  float _timeMoving = 0;
  float _waitTimeDrop = 0;
  float _timeDealDamage = 0;
  float _timeDealDamageEach = 0;
  float _timeEachExplosion = 0;
  /// Of each tick.
  int _damage = 0;
  bool _reachEndOfDealDamageTime = false;
  bool _duringSkill = false;
  /// The camera's shake.
  Engine::Tween _seq;
  Engine::Ref<Engine::Camera> _cam;
};
