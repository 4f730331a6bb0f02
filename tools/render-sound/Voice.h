#pragma once

#include <cmath>
#include <string_view>
#include <vector>

#include "Engine/Core/Value.h"

inline constexpr int kSampleRate = 44100;

struct Frame {
  float left = 0, right = 0;
};
using Track = std::vector<Frame>;

inline size_t FramesIn(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

/// A frequency that glides from one value to another, evenly in pitch. Written `[from, to]`, or as one number.
struct Sweep {
  double from = 0, to = 0;

  static Sweep Read(const Engine::Value& written);
  double At(double share) const;
};

/// How one note sounds: an oscillator through two filters and an envelope. docs/sound.md explains the fields.
struct Voice {
  enum class Wave { Sine, Triangle, Square, Saw, Noise };

  /// False for a key that is not a voice's.
  bool Set(std::string_view key, const Engine::Value& value);
  /// A note held for `seconds`, and its release. A `frequency` of 0 means the voice's own pitch.
  Track Render(double frequency, double seconds) const;

  Wave wave = Wave::Sine;
  Sweep pitch{440, 440};
  Sweep lowpass, highpass;
  double glide = 0;
  double resonance = 0;
  double noise = 0;
  double detune = 0;
  double vibratoRate = 0, vibratoDepth = 0;
  double fmRatio = 0, fmDepth = 0;
  double drive = 0;
  double attack = 0.002, decay = 0, release = 0.02;
};
