/*
 * Feeds the level an unending sequence of waves drawn from rows of difficulty levels. Waking
 * indexes the template sets by level and makes the first row's waves. Each wave start then adds
 * one more wave from the row and offset that the two cursor fields point at, and subscribes to its
 * turns. As those turns bring in enemies, their HP is scaled from a remembered default. The count
 * of waves made links the two halves, since it selects the coefficient.
 */
#include "Game/Endless/WaveCacheManager.h"

#include <set>

#include <fmt/format.h>

#include "Engine/Core/Random.h"
#include "Engine/Core/Strings.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/BaseEnemy.h"
#include "Game/Corvane/Core/LevelManager.h"
#include "Game/Corvane/Core/TurnManager.h"
#include "Game/Corvane/Core/WaveManager.h"

namespace {

// The entries are views of the row's text, so the row must outlive them and stay unchanged.
std::vector<std::string_view> EntriesOf(const ZigZag& row) { return Engine::Split(row.zigzag, ','); }

/// -1 for an entry that is not a number.
int DifficultyOf(std::string_view entry) {
  return static_cast<int>(Engine::ParseInteger(Engine::Trim(entry)).value_or(-1));
}

}  // namespace

REGISTER_COMPONENT(WaveCacheManager);

void ZigZag::Describe(Engine::Schema<ZigZag>& schema) {
  schema.Field("zigzag", &ZigZag::zigzag).Required();
  schema.Field("coeff", &ZigZag::coeff);
}

void GOContainer::Describe(Engine::Schema<GOContainer>& schema) {
  schema.Field("hardLevel", &GOContainer::hardLevel).Required();
  schema.Field("gos", &GOContainer::gos).Required();
}

void WaveCacheManager::Describe(Engine::Schema<WaveCacheManager>& schema) {
  schema.Field("levelManager", &WaveCacheManager::levelManager).Required();
  schema.Field("zigZags", &WaveCacheManager::zigZags).Required();
  schema.Field("waveTemplateSets", &WaveCacheManager::waveTemplateSets).Required();
  schema.Field("curZigZagIndex", &WaveCacheManager::curZigZagIndex);
  schema.Field("curZigZagOffset", &WaveCacheManager::curZigZagOffset);
  schema.Field("sumWave", &WaveCacheManager::sumWave);
}

// Every entry must name a level that has templates, and no two sets may share a level.
void WaveCacheManager::CheckContent() const {
  std::set<int> levels;
  for (const GOContainer& set : waveTemplateSets) {
    if (set.gos.empty()) ReportProblem(fmt::format("level {} has no wave templates", set.hardLevel));
    // The insert fails when the level is already in the set, which is how a second set is noticed.
    if (!levels.insert(set.hardLevel).second) ReportProblem(fmt::format("level {} has two sets", set.hardLevel));
  }
  if (zigZags.empty()) ReportProblem("there are no rows");
  for (const ZigZag& row : zigZags)
    for (std::string_view entry : EntriesOf(row))
      if (!levels.contains(DifficultyOf(entry))) ReportProblem(fmt::format("'{}' names no set of waves", entry));
}

// Before the level starts, so that it finds the first row's waves as its own.
void WaveCacheManager::OnWake() {
  for (const GOContainer& set : waveTemplateSets) difficultyToGOContainer[set.hardLevel] = set;
  const auto firstRow = EntriesOf(zigZags.at(0));
  // Parented to the level's object, which is where the level looks for its own waves.
  for (std::string_view entry : firstRow) MakeWave(entry)->SetParent(levelManager->Owner());
  levelManager->OnStartWave.Subscribe(this, &WaveCacheManager::OnWaveStarted);
  // The first row is used up, so the sequence goes on at the second.
  curZigZagIndex = 1;
  curZigZagOffset = 0;
  sumWave = static_cast<int>(firstRow.size());
}

Engine::Ref<Engine::Object> WaveCacheManager::MakeWave(std::string_view entry) {
  // A level without a set throws here.
  const std::vector<Engine::Template>& waves = difficultyToGOContainer.at(DifficultyOf(entry)).gos;
  return Engine::Instantiate(waves.at(Engine::Random::Range(0, static_cast<int>(waves.size()))));
}

void WaveCacheManager::OnWaveStarted(int /*endedWave*/) {
  const int rows = static_cast<int>(zigZags.size());
  // With a single row the index starts at 1, and this brings it back to 0, so that row repeats.
  curZigZagIndex %= rows;
  const auto entries = EntriesOf(zigZags[curZigZagIndex]);
  const auto wave = MakeWave(entries.at(curZigZagOffset))->Get<Corvane::WaveManager>();
  levelManager->AddWave(wave);
  ++sumWave;
  // With the rows "1,2" and "3", waking makes two waves. The first event makes the "3", the offset
  // returns to 0 and the index would become 2, so it is put back to 1 and each later event makes a
  // "3" again.
  if (++curZigZagOffset == std::ssize(entries)) {
    curZigZagOffset = 0;
    // Past the last row, the last row again.
    if (++curZigZagIndex == rows) curZigZagIndex = rows - 1;
  }
  // Just the new wave's turns are subscribed, so no turn is subscribed twice.
  for (const auto& turn : wave->Owner().GetAllInChildren<Corvane::TurnManager>())
    turn->OnInitEnemy.Subscribe(this, &WaveCacheManager::ScaleHP);
}

// Adds up row lengths until they reach the wave. With the rows "1,2,2" and "3,3", wave 3 gets the
// first coefficient, wave 4 the second, and wave 6, past the end, the second too. There must be at
// least one row.
float WaveCacheManager::CoefficientOfEntry(int wave) const {
  int entriesSoFar = 0;
  for (const ZigZag& row : zigZags) {
    entriesSoFar += static_cast<int>(EntriesOf(row).size());
    if (wave <= entriesSoFar) return row.coeff;
  }
  return zigZags.back().coeff;
}

// By the row of the latest wave made, which runs ahead of the one being played.
void WaveCacheManager::ScaleHP(Engine::Ref<Corvane::BaseEnemy> enemy) {
  // The fraction is cut off: 15 HP at 1.5 gives 22.
  const int hp = static_cast<int>(CoefficientOfEntry(sumWave) * static_cast<float>(DefaultHP(enemy)));
  enemy->maxHP = enemy->currentHP = hp;
}

// The first call must come before the enemy's maxHP is changed, because it records that value as
// the default. An enemy of 100 HP scaled by 1.5 has 150; reused at 2 it gets 200, not 300.
int WaveCacheManager::DefaultHP(const Engine::Ref<Corvane::BaseEnemy>& enemy) {
  const auto known =
      std::ranges::find(EnemyToDefaultHP, enemy, &std::pair<Engine::Ref<Corvane::BaseEnemy>, int>::first);
  if (known != EnemyToDefaultHP.end()) return known->second;
  EnemyToDefaultHP.emplace_back(enemy, enemy->maxHP);
  return enemy->maxHP;
}
