#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace Engine {
class Bullet;
}

namespace Corvane {

/// A bullet's damage and its end: it goes back to the pool when it hits, leaves the picture or touches the dead zone.
/// It hurts nobody itself; what it hits reads `power`.
class CrvBullet : public Engine::Component {
 public:
  static void Describe(Engine::Schema<CrvBullet>& schema);

  /// Shows the hit effect and releases the bullet, unless it is already spent.
  virtual void Explosion();
  Engine::Ref<Engine::Bullet> GetBullet() const { return _selfBullet; }

  void OnTriggerEnter(Engine::Collider& other) override;

  float power = 0;
  Engine::Template hitEffect;

 protected:
  void OnWake() override;
  void OnUpdate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Ref<Engine::Bullet> _selfBullet;
  Engine::Ref<Engine::Object> _thisTrans;
  /// The picture's corners in the world.
  Engine::Vec2 bottomLeft{0}, topRight{0};
  /// In which frame of every seven it looks whether it has left the picture.
  int randomNumber = 0;
};

}  // namespace Corvane
