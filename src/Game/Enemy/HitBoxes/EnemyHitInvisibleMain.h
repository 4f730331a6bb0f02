#pragma once

#include "Game/Enemy/HitBoxes/EnemyHitWithBar.h"

namespace Engine {
class Animator;
}

/// The hit box of an enemy that dives away two seconds after it is first hit.
class EnemyHitInvisibleMain : public EnemyHitWithBar {
 public:
  /// The animator's trigger for the dive.
  static constexpr const char* hide = "hide";

  static void Describe(Engine::Schema<EnemyHitInvisibleMain>& schema);

  Engine::Ref<Engine::Animator> anim;
  /// Hits since the last dive.
  int dem = 0;

 private:
  void OnEnable() override;
  void OnBulletHit() override;
  void Dive();
};
