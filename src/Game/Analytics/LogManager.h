#pragma once

#include <cstdint>
#include <string_view>

#include "Game/Analytics/ResourceConstants.h"

// The logs carry the names of these values.
enum class LevelDifficulty { Easy, Normal, Hard };
enum class PassLevelStatus { Fail, Pass, FailAfterPassed, Repass };
enum class AdsType { RewardedVideo, Interstitial };
enum class AdsStatus { Open, Fail, Success };

/// Reports the economy and the levels played to the game server. Without a session the two ad logs wait for one, and
/// the others are dropped.
namespace LogManager {

void LogResource(std::string_view flowType, std::string_view itemType, std::string_view itemId,
                 std::string_view currency, int amount, int level);
void LogLevel(int level, int maxPassedLevel, LevelDifficulty difficulty, int duration, PassLevelStatus status,
              std::string_view where);
void LogTimeLoadGame(int64_t timeLoadGame, int level);
void LogAds(std::string_view sessionId, AdsType type, std::string_view adId, std::string_view adSource,
            std::string_view adName, std::string_view adWhere, int level);
void UpdateLogAds(std::string_view sessionId, AdsStatus status);

}  // namespace LogManager
