/*
 * Finds the objects that own the enemy and explosion pools and keeps them in static references,
 * looking again whenever a reference is empty. The pool itself must exist at that moment.
 */
#include "Game/Corvane/Core/Const.h"

namespace Corvane::Const {

Engine::Ref<Engine::Object> EnemyPoolTransform() {
  static Engine::Ref<Engine::Object> _enemyPool;
  if (!_enemyPool) _enemyPool = EnemyPool()->Owner();
  return _enemyPool;
}

Engine::Ref<Engine::Object> ExplosionPoolTransform() {
  static Engine::Ref<Engine::Object> _explosionPool;
  if (!_explosionPool) _explosionPool = ExplosionPool()->Owner();
  return _explosionPool;
}

}  // namespace Corvane::Const
