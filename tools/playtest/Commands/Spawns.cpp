// A tally of the enemies that a level's waves bring, wave by wave and kind by kind, for checking a wave against what
// its content names.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Command.h"
#include "Engine/Core/Json.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Corvane/Core/BaseEnemy.h"
#include "Game/Corvane/Core/LevelManager.h"
#include "Game/Corvane/Core/TurnManager.h"
#include "Game/Corvane/Core/WaveManager.h"

namespace Playtest {
namespace {

using enum Command::Needs;
using Kinds = std::map<std::string, int>;

/// The enemies that one wave has set off, by their `id`.
struct Tally {
  Engine::Ref<Corvane::WaveManager> wave;
  std::string name;
  Kinds kinds;
  /// Taken down when the level moves on, so that a check can come after the scene has gone.
  bool ended = false;

  // A wave's turns count it down to 0 as they end, and never before it has run.
  bool HasEnded() const { return ended || (wave && wave->TurnRemain() == 0); }
};

/// Shared with the listeners, which may outlive a new count.
std::vector<std::shared_ptr<Tally>> tallies;

bool IsTallied(const Corvane::WaveManager& wave) {
  return std::ranges::any_of(tallies, [&](const auto& tally) { return tally->wave.Get() == &wave; });
}

// Each turn says when it sets an enemy off, which is when the level counts it as spawned, pooled copy or not.
void TallyNewWaves(const Corvane::LevelManager& level) {
  for (const Engine::Ref<Corvane::WaveManager>& wave :
       level.Owner().GetAllInChildren<Corvane::WaveManager>(Engine::Search::IncludeInactive)) {
    if (IsTallied(*wave)) continue;
    const auto tally = std::make_shared<Tally>(Tally{wave, wave->Owner().Name(), {}});
    tallies.push_back(tally);
    for (const Engine::Ref<Corvane::TurnManager>& turn : wave->mTM) {
      turn->OnInitEnemy.Subscribe(
          Engine::kForever, [tally](Engine::Ref<Corvane::BaseEnemy> enemy) { ++tally->kinds[enemy->Owner().Name()]; });
    }
  }
}

std::string ToText(const Kinds& kinds) {
  Engine::Value::Map entries;
  for (const auto& [kind, count] : kinds) entries.emplace_back(kind, count);
  return Engine::ToJson(Engine::Value(std::move(entries)));
}

// count spawns: from here on, in the level of the scene. A wave that a listener of the level makes as the previous one
// ends is seen before it begins, since this listens after the scene's own listeners.
const Command count("count spawns", RunningGame, [](Words&) {
  const auto level = Engine::Scenes::Find<Corvane::LevelManager>();
  if (!level) throw Failure("a level in the scene", "none");
  tallies.clear();
  TallyNewWaves(*level);
  // The level announces each wave's end, and then the next wave, before it begins that.
  level->OnStartWave.Subscribe(Engine::kForever, [level](int) {
    for (const auto& tally : tallies) tally->ended = tally->HasEnded();
    if (level) TallyNewWaves(*level);
  });
});

// expect spawns WAVE {"Scout": 12, "Supply": 1}: every wave of that name that has ended brought exactly those, by
// the name of the enemy's template. It may come after the level's scene has gone.
const Command expect("expect spawns", RunningGame, [](Words& words) {
  const std::string name = words.Word();
  const Engine::Value written = words.Json();
  Kinds expected;
  for (const auto& [kind, number] : written.Entries()) expected[kind] = number.AsInt();
  int ended = 0;
  for (const auto& tally : tallies) {
    if (tally->name != name || !tally->HasEnded()) continue;
    ++ended;
    if (tally->kinds != expected) {
      throw Failure(fmt::format("{} to bring {}", name, ToText(expected)),
                    fmt::format("wave {} of that name brought {}", ended, ToText(tally->kinds)));
    }
  }
  if (ended == 0) throw Failure(fmt::format("a wave {} that has ended", name), "none");
});

const Command print("print spawns", RunningGame, [](Words&) {
  for (const auto& tally : tallies) {
    fmt::print("{}{}: {}\n", tally->name, tally->HasEnded() ? "" : " (not ended)", ToText(tally->kinds));
  }
});

}  // namespace
}  // namespace Playtest
