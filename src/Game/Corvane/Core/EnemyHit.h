#pragma once

#include "Engine/Scene/Component.h"

namespace Corvane {

class BaseEnemy;

/// An enemy's hit box: it turns contacts with the dead zone, the player's bullets and rocket blasts into death or
/// damage.
class EnemyHit : public Engine::Component {
 public:
  static void Describe(Engine::Schema<EnemyHit>& schema);

  void OnTriggerEnter(Engine::Collider& other) override;

  Engine::Ref<BaseEnemy> m_BaseEnemy;
};

}  // namespace Corvane
