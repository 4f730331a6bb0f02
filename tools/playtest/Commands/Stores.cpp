// Writing, checking and printing what the game has saved.
#include <fmt/format.h>

#include "Command.h"
#include "Engine/Core/Json.h"
#include "Game/Foundation/Saves/AntiCheat.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Storage/SaveStore.h"
#include "Stage.h"
#include "Support/Patience.h"

namespace Playtest {
namespace {

using enum Command::Needs;
using Engine::Value;

// Stored values are shown as JSON, so a stored string "absent" keeps its quotes and reads
// differently from a key that isn't there.
std::string Shown(const std::optional<Value>& stored) { return stored ? Engine::ToJson(*stored) : "absent"; }

using Finder = std::optional<Value> (*)(std::string_view);

/// KEY JSON, or KEY absent: what a line says that a store holds.
struct StoredWish {
  // Members initialize in the order they are declared, so the key must stay declared before
  // `expected`: both take their words from the same line.
  StoredWish(Words& words, Finder find)
      : find(find), key(words.Word()), expected(words.Take("absent") ? std::nullopt : std::optional(words.Json())) {}

  // Looks the key up anew at each call, so it can be polled, and keeps what it found for Fail to
  // report.
  bool Holds() {
    stored = find(key);
    // Two values are compared by Matches; otherwise both must be missing. With `absent` wished for
    // and 5 stored, the first test is false and so is `!stored`, so the wish fails.
    return expected && stored ? Matches(*expected, *stored) : !expected && !stored;
  }
  // Reports the last look, so Holds must have run first.
  [[noreturn]] void Fail() const { throw Failure(Shown(expected), Shown(stored)); }

  Finder find;
  std::string key;
  std::optional<Value> expected;
  std::optional<Value> stored;
};

void ExpectStored(Words& words, Finder find) {
  StoredWish wish(words, find);
  if (!wish.Holds()) wish.Fail();
}

// What the game writes when a reply comes in is waited for rather than given a time.
void AwaitStored(Words& words, Finder find) {
  // Parsed once, outside the polling, since reading the words uses them up.
  StoredWish wish(words, find);
  if (!Stage::RunUntil([&] { return wish.Holds(); }, Patience::Seconds())) wish.Fail();
}

void PrintStored(Words& words, Finder find) {
  const std::string key = words.Word();
  fmt::print("{} = {}\n", key, Shown(find(key)));
}

const Command putSave("put save", Stores, [](Words& words) {
  // Read in a statement of its own, because C++ leaves the order of a call's arguments open and
  // the JSON could be taken first.
  const std::string key = words.Word();
  if (!Platform::SaveStore::SaveValue(key, words.Json())) throw Failure("the store refused the write");
});

const Command putGuarded("put guarded", Stores, [](Words& words) {
  const std::string key = words.Word();
  AntiCheat::SetInt(key, words.Integer());
});

const Command putPref("put pref", Stores, [](Words& words) {
  const std::string key = words.Word();
  Platform::Preferences::SetValue(key, words.Json());
});

const Command expectSave("expect save", Stores,
                         [](Words& words) { ExpectStored(words, Platform::SaveStore::FindValue); });
const Command expectPref("expect pref", Stores,
                         [](Words& words) { ExpectStored(words, Platform::Preferences::FindValue); });
// Waiting runs the game's frames, hence a running game where `expect save` needs only the stores.
const Command untilSave("until save", RunningGame,
                        [](Words& words) { AwaitStored(words, Platform::SaveStore::FindValue); });
const Command untilPref("until pref", RunningGame,
                        [](Words& words) { AwaitStored(words, Platform::Preferences::FindValue); });
const Command printSave("print save", Stores, [](Words& words) { PrintStored(words, Platform::SaveStore::FindValue); });
const Command printPref("print pref", Stores,
                        [](Words& words) { PrintStored(words, Platform::Preferences::FindValue); });

}  // namespace
}  // namespace Playtest
