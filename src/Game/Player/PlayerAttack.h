#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Corvane {
class CrvBullet;
}

/// The plane's weapons.
class PlayerAttack : public Engine::Component {
 public:
  /// The enemies' bullets in flight. Releasing one takes it off the list, so release them over a copy.
  static inline std::vector<Engine::Ref<Corvane::CrvBullet>> onScreenBulletList;
};
