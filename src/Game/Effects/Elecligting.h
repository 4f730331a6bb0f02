#pragma once

#include "Engine/Core/Random.h"
#include "Game/Effects/Electric.h"

/// Lightning between two objects: a line that takes a new crooked way every few frames.
class Elecligting : public Electric {
 public:
  static constexpr int pointsCount = 5;
  static constexpr int half = 2;

  static void Describe(Engine::Schema<Elecligting>& schema);

  /// How far the inner points stray. It follows from the length after the first flash.
  float randomness = 0;
  float timerTimeOut = 0.05f;

 protected:
  void OnUpdate() override;

 private:
  float Jitter() { return random_.Range(-randomness, randomness); }

  float timer = 0;
  Engine::RandomSource random_{++seeds_};
  static inline uint64_t seeds_ = 0;
};
