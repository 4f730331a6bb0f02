// Checks of what analytics, attribution, the social network and the ad service have been told since the launch.
#include <algorithm>

#include <fmt/format.h>

#include "Command.h"
#include "Engine/Core/Json.h"
#include "Platform/Analytics/Recorder.h"

namespace Playtest {
namespace {

using enum Command::Needs;
using Platform::Analytics::Record;
using Platform::Analytics::Recorder::Recent;

/// The parameters of each record with that name, oldest first.
Engine::Value::List Named(const std::string& name) {
  Engine::Value::List found;
  for (const Record& record : Recent()) {
    if (record.name == name) found.push_back(record.parameters);
  }
  return found;
}

void ExpectCount(const std::string& name, int expected) {
  const auto found = std::ssize(Named(name));
  if (found != expected) throw Failure(fmt::format("{} of {}", expected, name), std::to_string(found));
}

const Command event("expect event", RunningGame, [](Words& words) {
  const std::string name = words.Word();
  const Engine::Value expected = words.AtEnd() ? Engine::Value(Engine::Value::Map()) : words.Json();
  const Engine::Value::List found = Named(name);
  if (std::ranges::none_of(found, [&](const Engine::Value& parameters) { return Matches(expected, parameters); })) {
    throw Failure(name + ' ' + Engine::ToJson(expected), found.empty() ? "none" : Engine::ToJson(found));
  }
});

const Command noEvent("expect no event", RunningGame, [](Words& words) { ExpectCount(words.Word(), 0); });

void ExpectNamedCount(Words& words) {
  const std::string name = words.Word();
  ExpectCount(name, words.Integer());
}

const Command events("expect events", RunningGame, ExpectNamedCount);
// An impression is recorded under its format's name.
const Command ads("expect ads", RunningGame, ExpectNamedCount);

const Command print("print events", RunningGame, [](Words&) {
  for (const Record& record : Recent()) fmt::print("{}\n", record.ToJson());
});

}  // namespace
}  // namespace Playtest
