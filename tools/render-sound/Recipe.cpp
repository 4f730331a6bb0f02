/*
 * Mixes the layers of a recipe into one stereo track. The song's fields are read first, since
 * every layer takes its bar length and chords from them. `Play` then renders a layer without gain
 * or pan, so that the same track can go into the mix once directly and again as echoes. The
 * finished sum loses its rumble, is folded if it is a loop, and is scaled last, because both
 * earlier steps can change the peak.
 */
#include "Recipe.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Score.h"

namespace {

using Engine::Value;

constexpr int kBeatsPerBar = 4;

struct Song {
  double tempo = 120;
  // With 0 the sound is no loop and keeps its ringing end.
  int bars = 0;  // of a loop
  // In decibels below full scale.
  double peak = -6;
  std::vector<Chord> chords;

  // At a tempo of 120 a bar lasts 4 * 60 / 120 = 2 seconds.
  double BarSeconds() const { return kBeatsPerBar * 60 / tempo; }
};

struct Layer {
  Voice voice;
  Value notes = "x";
  int steps = 16;
  int octave = 3;
  // Bars count from 1, and the last is included. A last bar of 0 stands for the end of the song.
  int firstBar = 1, lastBar = 0;
  // `at` delays the whole layer by seconds. A `length` above 0, also in seconds, replaces the
  // notes' own lengths.
  double at = 0;
  double length = 0;
  double gain = 1;
  double pan = 0;
  double echo = 0;
};

double Positive(const Value& value) {
  if (value.AsDouble() <= 0) value.FailExpecting("a number above 0");
  return value.AsDouble();
}

int Count(const Value& value) {
  if (value.AsInt() <= 0) value.FailExpecting("a number above 0");
  return value.AsInt();
}

// clang-format off
Song ReadSong(const Value& recipe) {
  Song song;
  // "layers" is let through here because `RenderRecipe` reads it. A peak above 0 is lowered to 0,
  // which keeps the samples within 16 bits.
  for (const auto& [key, value] : recipe.Entries()) {
    if (key == "tempo") song.tempo = Positive(value);
    else if (key == "bars") song.bars = Count(value);
    else if (key == "peak") song.peak = std::min(value.AsDouble(), 0.0);
    else if (key == "chords") song.chords = ReadChords(value);
    else if (key != "layers") value.Fail("unknown field '" + key + "'");
  }
  return song;
}

// Changes just the fields that are written, so that one call can build on another. Keys unknown
// here are offered to the voice, and "use" is skipped, so an instrument does not draw on another.
void ReadLayer(Layer& layer, const Value& written) {
  for (const auto& [key, value] : written.Entries()) {
    if (key == "notes") layer.notes = value;
    else if (key == "steps") layer.steps = Count(value);
    else if (key == "octave") layer.octave = value.AsInt();
    else if (key == "from") layer.firstBar = Count(value);
    else if (key == "to") layer.lastBar = Count(value);
    else if (key == "at") layer.at = Positive(value);
    else if (key == "length") layer.length = Positive(value);
    else if (key == "gain") layer.gain = value.AsDouble();
    else if (key == "pan") layer.pan = value.AsDouble();
    else if (key == "echo") layer.echo = value.AsDouble();
    else if (key != "use" && !layer.voice.Set(key, value)) value.Fail("unknown field '" + key + "'");
  }
}
// clang-format on

Layer ReadLayer(const Value& written, const Value& instruments) {
  Layer layer;
  if (const Value* name = written.Find("use")) {
    const Value* instrument = instruments.Find(name->AsText());
    if (instrument == nullptr) name->Fail("unknown instrument '" + name->AsText() + "'");
    ReadLayer(layer, *instrument);
  }
  // The layer's own fields come second and win: a gain of 0.8 here replaces the instrument's 0.5.
  ReadLayer(layer, written);
  return layer;
}

void Add(Track& mix, const Track& track, size_t at, double gain, double pan) {
  mix.resize(std::max(mix.size(), at + track.size()));
  // Panning lowers the far side and leaves the near one at full gain: a pan of 0.6 gives 0.4 on
  // the left and 1 on the right.
  const auto left = static_cast<float>(gain * std::min(1 - pan, 1.0));
  const auto right = static_cast<float>(gain * std::min(1 + pan, 1.0));
  for (size_t i = 0; i < track.size(); ++i) {
    mix[at + i].left += track[i].left * left;
    mix[at + i].right += track[i].right * right;
  }
}

Track Play(const Layer& layer, const Song& song) {
  // With 16 steps, bars 3 to 4 become steps 32 up to but not including 64. If neither the layer
  // nor the song sets a last bar, the end is 0 and `ReadNotes` uses the pattern's length.
  const Setting setting{.stepsPerBar = layer.steps,
                        .begin = (layer.firstBar - 1) * layer.steps,
                        .end = (layer.lastBar > 0 ? layer.lastBar : song.bars) * layer.steps,
                        .octave = layer.octave,
                        .chords = song.chords};
  const double stepSeconds = song.BarSeconds() / layer.steps;

  Track track;
  std::map<std::pair<int, int>, Track> rendered;  // a tune has few different notes
  for (const Note& note : ReadNotes(layer.notes, setting)) {
    // Pitch and length are enough of a key, since the voice and the step's duration stay the same
    // within a layer. A new entry starts empty, which marks it as not yet rendered.
    Track& sound = rendered[{note.pitch, note.length}];
    const double seconds = layer.length > 0 ? layer.length : note.length * stepSeconds;
    if (sound.empty()) sound = layer.voice.Render(FrequencyOf(note.pitch), seconds);
    Add(track, sound, FramesIn(layer.at + note.start * stepSeconds), 1, 0);
  }
  return track;
}

/// Repeats come a dotted quaver apart, from the left and the right by turns.
void AddEchoes(Track& mix, const Track& track, const Layer& layer, const Song& song) {
  constexpr int kRepeats = 3;
  constexpr double kWidth = 0.6;
  for (int repeat = 1; repeat <= kRepeats; ++repeat) {
    // At 2 seconds a bar the repeats start after 0.375, 0.75 and 1.125 seconds. An echo of 0.5
    // makes them 0.5, 0.25 and 0.125 times as loud as the layer.
    Add(mix, track, FramesIn(repeat * song.BarSeconds() * 3 / 16), layer.gain * std::pow(layer.echo, repeat),
        repeat % 2 == 1 ? -kWidth : kWidth);
  }
}

/// Takes out what lies below hearing, a constant offset included.
void RemoveRumble(Track& track) {
  constexpr float kFollow = 0.003f;  // about 20 Hz
  constexpr double kSettlingSeconds = 0.04;
  // The average lags behind the sound, so the extra frames let it settle instead of cutting the
  // output off with a click.
  track.resize(track.size() + FramesIn(kSettlingSeconds));
  Frame average;
  for (Frame& frame : track) {
    average = {std::lerp(average.left, frame.left, kFollow), std::lerp(average.right, frame.right, kFollow)};
    frame = {frame.left - average.left, frame.right - average.right};
  }
}

/// What rings on past the end sounds over the beginning, so that the loop has no seam.
void FoldIntoLoop(Track& track, size_t length) {
  // The remainder also handles a tail longer than the loop: with a length of 100, frame 250 lands
  // on frame 50.
  for (size_t i = length; i < track.size(); ++i) {
    track[i % length].left += track[i].left;
    track[i % length].right += track[i].right;
  }
  track.resize(length);
}

float PeakOf(const Track& track) {
  float peak = 0;
  for (const Frame& frame : track) peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
  return peak;
}

}  // namespace

Track RenderRecipe(const Value& recipe, const Value& instruments) {
  const Song song = ReadSong(recipe);
  Track mix;
  for (const Value& written : recipe["layers"].Items()) {
    const Layer layer = ReadLayer(written, instruments);
    const Track track = Play(layer, song);
    Add(mix, track, 0, layer.gain, layer.pan);
    if (layer.echo > 0) AddEchoes(mix, track, layer, song);
  }
  RemoveRumble(mix);
  if (song.bars > 0) FoldIntoLoop(mix, FramesIn(song.bars * song.BarSeconds()));

  const float peak = PeakOf(mix);
  // Also catches a recipe without layers, before the division by the peak below.
  if (peak == 0) recipe.Fail("the recipe makes no sound");
  Track result;
  // Adding to an empty track serves as scaling. A peak of -6 dB is a level of about 0.5, so a mix
  // that reaches 2 is multiplied by about 0.25.
  Add(result, mix, 0, std::pow(10, song.peak / 20) / peak, 0);
  return result;
}
