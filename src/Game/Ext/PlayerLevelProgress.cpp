/*
 * Packs the stars of each level into a text such as "7_3_2_0", meaning level 7 with 3, 2 and 0
 * stars by difficulty, and unpacks such texts into the saved values. The highest level of each
 * mode travels beside them as a plain number.
 */
#include "Engine/Core/Strings.h"
#include "Game/Ext/ExtAccountManager.h"
#include "Game/Foundation/Saves/ClientDataCache.h"

namespace BrimwellTarnel::Network {

namespace {

constexpr int kLevels = 50;
constexpr int kDifficulties = 3;

// Also falls back for a number that parses but does not fit an int, such as 3000000000.
int NumberOr(std::string_view text, int fallback) {
  const std::optional<int64_t> number = Engine::ParseInteger(Engine::Trim(text));
  return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

void RestoreLevel(std::string_view text, int levelByPosition) {
  const std::vector<std::string_view> parts = Engine::Split(text, '_');
  const int level = NumberOr(parts[0], levelByPosition);
  for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
    // Part 0 is the level, so difficulty 2 needs a part 3: "7_3_2" has three parts and throws.
    // Parts beyond the last difficulty are ignored.
    if (difficulty + 1 >= std::ssize(parts)) {
      throw Engine::DataError({}, "The server's account has too few results for level " + std::to_string(level));
    }
    ClientDataCache::SetLevelStarCountXY(level, difficulty, NumberOr(parts[difficulty + 1], 0));
  }
}

}  // namespace

PlayerLevelProgress PlayerLevelProgress::GetLevelProgress() {
  std::vector<TesNet::Text> levels;
  for (int level = 1; level <= kLevels; ++level) levels.push_back(GetLvConfig(level));
  return {ClientDataCache::LevelHighestNormalMode(), ClientDataCache::LevelHighestHardMode(),
          ClientDataCache::LevelHighestCrazyMode(), std::move(levels)};
}

std::string PlayerLevelProgress::GetLvConfig(int level) {
  std::string text = std::to_string(level);
  for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
    text += '_' + std::to_string(ClientDataCache::GetLevelStarCountXY(level, difficulty));
  }
  return text;
}

void PlayerLevelProgress::Recovery(const PlayerLevelProgress& progress) {
  ClientDataCache::SetLevelHighestNormalMode(progress.highestNormal);
  ClientDataCache::SetLevelHighestHardMode(progress.highestHard);
  ClientDataCache::SetLevelHighestCrazyMode(progress.highestCrazy);
  int position = 0;
  // The position is raised before use, so the first text stands for level 1 if its own number is
  // unreadable. Levels without a text keep their stars.
  for (const TesNet::Text& text : RequiredPart(progress.levelProgress, "levelProgress")) {
    RestoreLevel(RequiredPart(text, "text for a level"), ++position);
  }
}

}  // namespace BrimwellTarnel::Network
