/*
 * Offers one call for each event of a level, an extra mode or a currency, and accessors for the
 * progress behind the `MaxLevel...` events. That progress outlives the process, so what a level
 * call logs depends on earlier sessions as well as on its arguments.
 */
#pragma once

#include <string>
#include <string_view>

#include "Game/Analytics/FirebaseLogger.h"

/// A second set of level and currency events, which also follows the furthest level on Normal and the fails at it.
namespace OrvaneFirebaseLogger {

// These names end up inside the parameter names, as in "PvP_Hard", so renaming one splits its data
// in two.
enum class ExtraGameMode { EndLess, PvP, CoOp, TryPlane, Tutorial, Boss, Other };
enum class DifficultyLevel { Normal, Hard, Hardest, Other };

using FirebaseLogger::LogEvent;

// The four extra mode calls neither read nor change the furthest level.
void ExtraGameStart(ExtraGameMode gameMode, DifficultyLevel difficultyLevel, int level);
void ExtraGameFail(ExtraGameMode gameMode, DifficultyLevel difficultyLevel, int level);
void ExtraGameComplete(ExtraGameMode gameMode, DifficultyLevel difficultyLevel, int level);
void ExtraGamePlayerDied(ExtraGameMode gameMode, DifficultyLevel difficultyLevel, int level, std::string_view waveName);

void LevelStart(DifficultyLevel difficultyLevel, int level);
void LevelFail(DifficultyLevel difficultyLevel, int level);
// On Normal, completing the furthest level stores the one after it as the new maximum.
void LevelComplete(DifficultyLevel difficultyLevel, int level);
void PlayerDied(DifficultyLevel difficultyLevel, int level, std::string_view waveName);

void LogGoldIn(int value, std::string_view why, std::string_view where);
void LogGoldOut(int value, std::string_view why, std::string_view where);
void LogGemIn(int value, std::string_view why, std::string_view where);
void LogGemOut(int value, std::string_view why, std::string_view where);
void LogCardIn(int value, std::string_view why, std::string_view where, std::string_view typeCard);
void LogCardOut(int value, std::string_view why, std::string_view where, std::string_view typeCard);

// Kept in the preference store.
int MaxLevel();
void SetMaxLevel(int level);
int MaxLevelFailCount();
// Goes to the store alone, with no user property, unlike the two other setters.
void SetMaxLevelFailCount(int count);
std::string UserID();
void SetUserID(std::string_view id);

}  // namespace OrvaneFirebaseLogger
