/*
 * Synthesises a single note from a voice's settings. `Voice::Set` fills these in key by key, and
 * `Voice::Render` blends one or two mono renderings into a stereo track. `RenderChannel` makes
 * each sample from the wave and noise, then filters, distorts and shapes it, in that order. Phases
 * are counted in turns, and a step is the part of a turn that passes in one sample.
 */
#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

#include "Engine/Core/Enum.h"

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Stays below half the sample rate, where the filter's tangent would run off to infinity.
constexpr double kHighestCutoff = 0.45 * kSampleRate;

std::pair<double, double> ReadPair(const Engine::Value& written) {
  if (written.Items().size() != 2) written.FailExpecting("two numbers");
  return {written.Items()[0].AsDouble(), written.Items()[1].AsDouble()};
}

/// A state-variable filter, which stays stable while its cutoff moves.
class Filter {
 public:
  struct Output {
    double low, high;
  };

  Output Run(double input, double cutoff, double resonance) {
    const double g = std::tan(std::numbers::pi * std::min(cutoff, kHighestCutoff) / kSampleRate);
    // A resonance of 0 gives a flat response up to the cutoff; towards 1 the damping vanishes and
    // the filter rings.
    const double damping = std::numbers::sqrt2 * (1 - resonance);
    // The outputs depend on each other within the same sample, so the loop is solved for `high`
    // first and the others follow from it.
    const double high = (input - (damping + g) * band_ - low_) / (1 + g * (g + damping));
    const double band = g * high + band_;
    const double low = g * band + low_;
    // The state carries over to the next sample, so each signal needs a filter of its own.
    band_ = g * high + band;
    low_ = g * band + low;
    return {low, high};
  }

 private:
  double band_ = 0, low_ = 0;
};

/// Rounds off a wave's jump at phase 0, which would otherwise alias into a whine.
double JumpCorrection(double phase, double step) {
  // Expects a phase from 0 up to 1. Right at the jump this gives -1, which moves the saw from -1
  // to 0, the middle of its jump.
  if (phase < step) return -std::pow(phase / step - 1, 2);
  if (phase > 1 - step) return std::pow((phase - 1) / step + 1, 2);
  return 0;
}

double Saw(double phase, double step) {
  // Brings back phases that modulation or the square's half turn pushed out of range, negative
  // ones too: -0.25 becomes 0.75.
  phase -= std::floor(phase);
  return 2 * phase - 1 - JumpCorrection(phase, step);
}

double Oscillate(Voice::Wave wave, double phase, double step) {
  switch (wave) {
    case Voice::Wave::Sine:
      return std::sin(kTurn * phase);
    case Voice::Wave::Triangle:
      return std::asin(std::sin(kTurn * phase)) * 2 / std::numbers::pi;
    case Voice::Wave::Square:
      // Two saws half a turn apart differ by a constant on each half: at phase 0.25 it is 0.5 -
      // -0.5 = 1, at 0.75 it is -1.
      return Saw(phase + 0.5, step) - Saw(phase, step);
    case Voice::Wave::Saw:
      return Saw(phase, step);
    // `RenderChannel` mixes in the hiss at full strength for this wave, so its oscillator can be
    // silent.
    case Voice::Wave::Noise:
      break;
  }
  return 0;
}

// After `decay` seconds the level is down to about 0.37. A decay of 0 means no fading.
double Fading(const Voice& voice, double time) { return voice.decay > 0 ? std::exp(-time / voice.decay) : 1; }

double Envelope(const Voice& voice, double time, double held) {
  // An attack of 0 skips the division, as no time is below 0.
  const double rise = time < voice.attack ? time / voice.attack : 1;
  const double fall = time > held ? std::max(1 - (time - held) / voice.release, 0.0) : 1;
  // Squaring softens the end: halfway through the release the level is a quarter.
  return rise * Fading(voice, time) * fall * fall;
}

std::vector<float> RenderChannel(const Voice& voice, Sweep pitch, double held, double cents) {
  // Seeded alike every time, so that a recipe always gives the same file.
  std::minstd_rand random;
  const double noise = voice.wave == Voice::Wave::Noise ? 1 : voice.noise;
  // Without a glide time the sweeps take as long as the note is held.
  const double glide = voice.glide > 0 ? voice.glide : held;

  std::vector<float> samples(FramesIn(held + voice.release));
  Filter lowpass, highpass;
  double phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double share = std::min(time / glide, 1.0);
    // Detuning comes in hundredths of a semitone, the vibrato's depth in semitones and its rate in
    // Hz.
    const double semitones = cents / 100 + voice.vibratoDepth * std::sin(kTurn * voice.vibratoRate * time);
    const double step = pitch.At(share) * std::exp2(semitones / 12) / kSampleRate;
    // Dividing by a full turn makes the depth count in radians. It fades with the decay, so the
    // tone grows plainer as it dies away.
    const double modulation = voice.fmDepth * Fading(voice, time) * std::sin(kTurn * voice.fmRatio * phase) / kTurn;
    const double hiss = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;

    double sample = std::lerp(Oscillate(voice.wave, phase + modulation, step), hiss, noise);
    if (voice.lowpass.from > 0) sample = lowpass.Run(sample, voice.lowpass.At(share), voice.resonance).low;
    if (voice.highpass.from > 0) sample = highpass.Run(sample, voice.highpass.At(share), voice.resonance).high;
    if (voice.drive > 0) sample = std::tanh(sample * voice.drive);
    // Shaping comes after the drive, so that the distortion does not change with the envelope.
    samples[i] = static_cast<float>(sample * Envelope(voice, time, held));
    // Summing the steps keeps the wave continuous while the pitch moves. The phase is not wrapped,
    // since an `fmRatio` that is not whole would make the modulator jump.
    phase += step;
  }
  return samples;
}

}  // namespace

Sweep Sweep::Read(const Engine::Value& written) {
  // A single number makes a sweep that stands still.
  const auto [from, to] = written.IsList() ? ReadPair(written) : std::pair(written.AsDouble(), written.AsDouble());
  if (from <= 0 || to <= 0) written.FailExpecting("a frequency above 0");
  return {from, to};
}

// Moves by equal ratios, as the ear hears pitch: from 100 to 400, the halfway point is 200.
double Sweep::At(double share) const { return from == to ? from : from * std::pow(to / from, share); }

bool Voice::Set(std::string_view key, const Engine::Value& value) {
  static const std::map<std::string_view, double Voice::*> kNumbers = {
      {"glide", &Voice::glide},   {"resonance", &Voice::resonance}, {"noise", &Voice::noise},
      {"detune", &Voice::detune}, {"drive", &Voice::drive},         {"attack", &Voice::attack},
      {"decay", &Voice::decay},   {"release", &Voice::release}};
  static const std::map<std::string_view, Sweep Voice::*> kSweeps = {
      {"pitch", &Voice::pitch}, {"lowpass", &Voice::lowpass}, {"highpass", &Voice::highpass}};

  if (kNumbers.contains(key)) {
    if (value.AsDouble() < 0) value.FailExpecting("0 or more");
    this->*kNumbers.at(key) = value.AsDouble();
  } else if (kSweeps.contains(key)) {
    this->*kSweeps.at(key) = Sweep::Read(value);
  } else if (key == "wave") {
    const std::optional<Wave> named = Engine::ParseEnum<Wave>(value.AsText());
    if (!named) value.FailExpecting("Sine, Triangle, Square, Saw or Noise");
    wave = *named;
  } else if (key == "vibrato") {
    std::tie(vibratoRate, vibratoDepth) = ReadPair(value);
  } else if (key == "fm") {
    std::tie(fmRatio, fmDepth) = ReadPair(value);
  } else {
    // Lets the caller report the unknown key.
    return false;
  }
  return true;
}

Track Voice::Render(double frequency, double seconds) const {
  // An unpitched note arrives with a frequency of 0 and takes the voice's own sweep; a pitched one
  // replaces it.
  const Sweep played = frequency > 0 ? Sweep{frequency, frequency} : pitch;
  const std::vector<float> flat = RenderChannel(*this, played, seconds, -detune);
  // Without detuning both are the same samples, so one rendering is enough and the track has equal
  // sides.
  const std::vector<float> sharp = detune > 0 ? RenderChannel(*this, played, seconds, detune) : flat;

  // Each ear hears mostly one of the two, which makes a detuned voice wide.
  constexpr float kBleed = 0.3f;
  Track track(flat.size());
  for (size_t i = 0; i < track.size(); ++i)
    track[i] = {std::lerp(flat[i], sharp[i], kBleed), std::lerp(sharp[i], flat[i], kBleed)};
  return track;
}
