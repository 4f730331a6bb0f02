// Writing, checking and printing what the game has saved.
#include <fmt/format.h>

#include "Command.h"
#include "Engine/Core/Json.h"
#include "Game/Foundation/Saves/AntiCheat.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Storage/SaveStore.h"

namespace Playtest {
namespace {

using enum Command::Needs;
using Engine::Value;

std::string Shown(const std::optional<Value>& stored) { return stored ? Engine::ToJson(*stored) : "absent"; }

void ExpectStored(Words& words, std::optional<Value> (*find)(std::string_view)) {
  const std::optional<Value> stored = find(words.Word());
  const std::optional<Value> expected = words.Take("absent") ? std::nullopt : std::optional(words.Json());
  const bool holds = expected && stored ? Matches(*expected, *stored) : !expected && !stored;
  if (!holds) throw Failure(Shown(expected), Shown(stored));
}

void PrintStored(Words& words, std::optional<Value> (*find)(std::string_view)) {
  const std::string key = words.Word();
  fmt::print("{} = {}\n", key, Shown(find(key)));
}

const Command putSave("put save", Stores, [](Words& words) {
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
const Command printSave("print save", Stores, [](Words& words) { PrintStored(words, Platform::SaveStore::FindValue); });
const Command printPref("print pref", Stores,
                        [](Words& words) { PrintStored(words, Platform::Preferences::FindValue); });

}  // namespace
}  // namespace Playtest
