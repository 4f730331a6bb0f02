#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Render/Ramp.h"
#include "Engine/Render/Visual.h"

namespace Engine {

/// A number drawn anew for each particle. Content writes `2` or `1..3`.
struct Spread {
  static Spread FromValue(const Value& from);
  Value ToValue() const;

  float Pick(RandomSource& random) const { return random.Range(min, max); }

  float min = 0, max = min;
};

/// Throws out sprites that move, grow and fade. An effect with several layers is a tree of these: playing, stopping and
/// asking whether it is alive take in those below. docs/drawing.md has examples.
class ParticleSystem : public Visual {
 public:
  static void Describe(Schema<ParticleSystem>& schema);

  /// Starts emitting from the beginning. Particles in flight stay.
  void Play();
  /// Stops emitting, and lets the particles in flight run out.
  void Stop();
  void Clear();
  /// Whether this or an active one below still emits or has particles in flight.
  bool IsAlive() const;
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void SetSprite(const Sprite& value) override { sprite = value; }

  /// Raised when the last particle of this one and those below has gone.
  Event<> Finished;

  /// A soft spot when there is none.
  Sprite sprite;
  bool additive = true;

  // When particles come.
  bool playOnEnable = true;
  float delay = 0;
  int burst = 0;
  float rate = 0;  // a second
  /// How long `rate` lasts, and with `loop` the time between bursts. Without one, a rate lasts until stopped.
  std::optional<float> duration;
  bool loop = false;
  /// Starts as if it had been running for a particle's life.
  bool prewarm = false;
  /// Goes on while the game is held.
  bool realTime = false;

  // Where they start and how they move.
  Spread radius;
  Vec2 box{0};
  float direction = 90;
  float arc = 360;
  Spread speed;
  float drag = 0;
  Vec2 gravity{0};
  /// Particles move with the object, rather than being left behind in the world.
  bool local = false;

  // How they look.
  Spread life{1};
  Spread size{0.5f};
  Spread angle;
  Spread spin;
  /// Turns the sprite's top the way that it flies, and lengthens it by its travel in that many seconds.
  float stretch = 0;
  Ramp<float> sizes{1};
  Ramp<Color> colors{kWhite};
  Ramp<float> fade{1, 0};

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Draw(DrawList& list) override;

 private:
  /// Its motion is in the object's own units, from where the object was when it was born.
  struct Particle {
    Affine birthplace;
    Vec2 position, velocity;
    float age, life, size, angle, spin;
  };

  void OnLateUpdate() override;
  void Restart();
  void Step(float seconds);
  void Move(Particle& particle, float seconds) const;
  void Emit(float seconds);
  void Spawn(Vec2 origin, float age);
  void DrawParticle(DrawList& list, const Sprite& look, const Particle& particle) const;

  std::vector<Particle> particles_;
  RandomSource random_;
  bool emitting_ = false;
  bool burstDue_ = false;
  bool prewarmDue_ = false;
  bool finishDue_ = false;
  float clock_ = 0;
  float owed_ = 0;
  std::optional<Vec2> lastOrigin_;
};

}  // namespace Engine
