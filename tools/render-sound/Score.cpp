/*
 * Reads patterns and chord lists, which are words set apart by white space, into notes and triads.
 * `ReadNotes` checks the bar lines, then walks the song's steps, repeating the pattern, and asks
 * `PitchesOf` what starts on each step that is not a hold. Steps are counted from the start of the
 * song, so chords follow the song's bars wherever a layer comes in.
 */
#include "Score.h"

#include <cmath>
#include <optional>
#include <sstream>
#include <string>

namespace {

constexpr int kOctave = 12;

std::vector<std::string> Words(const Engine::Value& written) {
  std::istringstream text(written.AsText());
  std::vector<std::string> words;
  for (std::string word; text >> word;) words.push_back(word);
  return words;
}

/// Takes a name such as `C`, `F#` or `Bb` off the front, and gives its pitch in octave 0.
std::optional<int> TakePitch(std::string_view& word) {
  // A letter's position is its distance from C in semitones, with blanks for the black keys: F is
  // at 5. The word must not be empty.
  constexpr std::string_view kKeys = "C D EF G A B";
  const size_t key = kKeys.find(word.front());
  if (key == kKeys.npos) return std::nullopt;
  word.remove_prefix(1);
  const int accidental = word.starts_with('#') - word.starts_with('b');
  if (accidental != 0) word.remove_prefix(1);
  // "Bb" gives 12 + 11 - 1 = 22.
  return kOctave + static_cast<int>(key) + accidental;
}

bool IsDigit(std::string_view word) { return word.size() == 1 && word[0] >= '0' && word[0] <= '9'; }

/// The words of a pattern, once its bar lines are seen to be in the right places.
std::vector<std::string> ReadSteps(const Engine::Value& written, int stepsPerBar) {
  std::vector<std::string> steps;
  for (const std::string& word : Words(written)) {
    if (word != "|") {
      steps.push_back(word);
    } else if (steps.size() % stepsPerBar != 0) {
      written.Fail("the bar line after step " + std::to_string(steps.size()) + " does not end a bar");
    }
  }
  // Also keeps `ReadNotes` from taking a remainder by zero.
  if (steps.empty()) written.FailExpecting("notes");
  return steps;
}

std::vector<int> PitchesOf(std::string_view word, int step, const Setting& setting, const Engine::Value& written) {
  if (word == ".") return {};
  if (word == "x") return {Note::kUnpitched};
  // "0" is no chord tone and goes on to fail as a note.
  if (word == "*" || (IsDigit(word) && word != "0")) {
    if (setting.chords.empty()) written.Fail("the recipe has no chords to follow");
    // With 16 steps a bar and two chords, step 40 lies in the third bar and gets the first chord
    // again.
    const Chord& chord = setting.chords[step / setting.stepsPerBar % setting.chords.size()];
    // Digits past 3 climb into the next octave: 5 is the chord's second tone, one octave up.
    const auto tone = [&](int index) { return chord.tones[index % 3] + kOctave * (setting.octave + index / 3); };
    return word == "*" ? std::vector{tone(0), tone(1), tone(2)} : std::vector{tone(word[0] - '1')};
  }
  std::string_view octave = word;
  const std::optional<int> pitch = TakePitch(octave);
  if (!pitch || !IsDigit(octave)) written.Fail("'" + std::string(word) + "' is not a note");
  // "A4" gives 21 + 48 = 69, the pitch of 440 Hz.
  return {*pitch + kOctave * (octave[0] - '0')};
}

}  // namespace

double FrequencyOf(int pitch) { return pitch == Note::kUnpitched ? 0 : 440 * std::exp2((pitch - 69.0) / kOctave); }

std::vector<Chord> ReadChords(const Engine::Value& written) {
  // Roots from G up go below the C, which keeps a bass line within a narrow range.
  constexpr int kHighestRoot = kOctave + 6;
  std::vector<Chord> chords;
  for (const std::string& word : Words(written)) {
    std::string_view kind = word;
    const std::optional<int> named = TakePitch(kind);
    if (!named || (!kind.empty() && kind != "m")) written.Fail("'" + word + "' is not a chord");
    const int root = *named > kHighestRoot ? *named - kOctave : *named;
    // "Am" has its root lowered from 21 to 9 and becomes 9, 12, 16.
    chords.push_back({root, root + (kind == "m" ? 3 : 4), root + 7});
  }
  return chords;
}

std::vector<Note> ReadNotes(const Engine::Value& written, const Setting& setting) {
  const std::vector<std::string> steps = ReadSteps(written, setting.stepsPerBar);
  const int end = setting.end > 0 ? setting.end : static_cast<int>(steps.size());

  std::vector<Note> notes;
  size_t firstHeld = 0;
  for (int step = setting.begin; step < end; ++step) {
    const std::string& word = steps[(step - setting.begin) % steps.size()];
    if (word == "-") {
      // A hold lengthens all notes of the latest step that was not a hold, so chords are held
      // whole. After a rest there are none to lengthen. At the start of a repeat it extends the
      // notes from the end of the pattern.
      for (size_t i = firstHeld; i < notes.size(); ++i) ++notes[i].length;
      continue;
    }
    firstHeld = notes.size();
    for (const int pitch : PitchesOf(word, step, setting, written)) notes.push_back({step, 1, pitch});
  }
  return notes;
}
