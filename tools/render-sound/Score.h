#pragma once

#include <vector>

#include "Engine/Core/Value.h"

// Pitches are in semitones, with 69 for the A of 440 Hz.

/// A triad's three pitches, in octave 0.
struct Chord {
  int tones[3];
};

/// Times are in steps.
struct Note {
  static constexpr int kUnpitched = -1;

  int start;
  int length;
  int pitch;
};

/// Where and how a layer's pattern is played.
struct Setting {
  int stepsPerBar = 16;
  /// The pattern repeats to fill these steps. With an end of 0 it plays once.
  int begin = 0, end = 0;
  int octave = 3;
  /// One a bar, repeating.
  std::vector<Chord> chords;
};

double FrequencyOf(int pitch);

// These throw `DataError`.
std::vector<Chord> ReadChords(const Engine::Value& written);
std::vector<Note> ReadNotes(const Engine::Value& written, const Setting& setting);
