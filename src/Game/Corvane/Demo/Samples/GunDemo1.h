#pragma once

#include "Game/Corvane/Demo/Samples/GunTurret.h"

namespace Engine {
class SpriteRenderer;
}

namespace Corvane::Demo {

/// A sample gun that stays hidden until its boss has lost as many guns as its first property says.
class GunDemo1 : public GunTurret {
 public:
  static void Describe(Engine::Schema<GunDemo1>& schema);

  void Restart() override;

  int CountToShow() const { return _countToShow; }
  /// Reaching 0 shows a gun that is running.
  void SetCountToShow(int count);
  virtual void ShowUp();
  virtual void Hide();

 protected:
  void OnWake() override;

 private:
  int _countToShow = 1;
  Engine::Ref<Engine::SpriteRenderer> renderer_;
  Engine::Ref<Engine::Collider> collider_;
};

}  // namespace Corvane::Demo
