#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace Engine {

class Pool;

/// The angle that turns an object's top along `direction`.
inline float HeadingOf(Vec2 direction) { return AngleOf(direction) - 90; }

/// How a bullet flies.
struct Flight {
  float heading = 0;  // degrees counter-clockwise from straight up
  float speed = 0;
  /// A bullet that slows down keeps a little speed, so that it still leaves the field.
  float acceleration = 0;
  /// What it homes on, by at most `turnRate` degrees a second and for `homingTime` seconds.
  Ref<Object> target;
  float turnRate = 0;
  float homingTime = 0;
};

/// What a shot controller fires. It flies until it is released; hiding its object releases it too.
class Bullet : public Component {
 public:
  static void Describe(Schema<Bullet>& schema);

  /// The scene's bullet pool, which is made if the scene has none.
  static Ref<Pool> ThePool();
  /// Takes a bullet from the pool. It stays where it is put until it is launched, or its own components move it.
  static Ref<Bullet> Spawn(Template source, Vec2 position, float angle = 0);

  void Launch(const Flight& flight);
  /// Hides it and hands it back to the pool. A second release is harmless.
  void Release();

  const Flight& CurrentFlight() const { return flight_; }

  /// Keeps the object's top turned the way that it flies.
  bool pointsAhead = true;

 protected:
  void OnDisable() override;

 private:
  void OnUpdate() override;
  void Steer(float seconds);
  void SetHeading(float heading);

  Flight flight_;
  Vec2 direction_{0};
};

}  // namespace Engine
