/*
 * Sends level and currency events, and keeps a small record of progress in the preference store.
 * The level functions log the plain event first, then compare the level with the stored maximum to
 * decide whether a `MaxLevel...` event follows and whether the record moves. Only the Normal
 * difficulty gets that far. `Reach` moves the record, and the setters at the end write it.
 */
#include "Game/Analytics/OrvaneFirebaseLogger.h"

#include <fmt/format.h>

#include "Engine/Core/Enum.h"
#include "Platform/Storage/Preferences.h"

namespace OrvaneFirebaseLogger {
namespace {

namespace Preferences = Platform::Preferences;
using Platform::Analytics::Parameter;
using Platform::Analytics::Parameters;

constexpr std::string_view kMaxLevel = "MaxLevel";
constexpr std::string_view kFailCount = "MaxLevelFailCount";
constexpr std::string_view kUserId = "UserID";

// "MaxLevel" is stored under "FirebaseCache_MaxLevel", while the user property goes by the bare
// name. Changing the prefix would lose the values already saved on a device.
std::string KeyOf(std::string_view name) { return fmt::format("FirebaseCache_{}", name); }

// The difficulty is the parameter's name and the level its value: level 12 on Hard becomes
// {"Hard", 12}.
Parameter LevelOf(DifficultyLevel difficulty, int level) { return {Engine::EnumName(difficulty), level}; }

// Mode and difficulty together form the name, so level 3 of `Boss` on Hard becomes {"Boss_Hard",
// 3}.
Parameter LevelOf(ExtraGameMode mode, DifficultyLevel difficulty, int level) {
  return {fmt::format("{}_{}", Engine::EnumName(mode), Engine::EnumName(difficulty)), level};
}

// The amount is sent as text, whereas levels are passed as numbers.
Parameters Flow(int value, std::string_view why, std::string_view where) {
  return {{"value", std::to_string(value)}, {"why", why}, {"where", where}};
}

Parameters CardFlow(int value, std::string_view why, std::string_view where, std::string_view typeCard) {
  Parameters parameters = Flow(value, why, where);
  parameters.emplace_back("typeCard", typeCard);
  return parameters;
}

// The fail count belongs to the furthest level, so the two change together. Otherwise the next
// `MaxLevelComplete` would report fails from the level before.
void Reach(int level) {
  SetMaxLevel(level);
  SetMaxLevelFailCount(0);
}

}  // namespace

void ExtraGameStart(ExtraGameMode gameMode, DifficultyLevel difficultyLevel, int level) {
  LogEvent("ExtraGameStart", {LevelOf(gameMode, difficultyLevel, level)});
}

void ExtraGameFail(ExtraGameMode gameMode, DifficultyLevel difficultyLevel, int level) {
  LogEvent("ExtraGameFail", {LevelOf(gameMode, difficultyLevel, level)});
}

void ExtraGameComplete(ExtraGameMode gameMode, DifficultyLevel difficultyLevel, int level) {
  LogEvent("ExtraGameComplete", {LevelOf(gameMode, difficultyLevel, level)});
}

void ExtraGamePlayerDied(ExtraGameMode gameMode, DifficultyLevel difficultyLevel, int level,
                         std::string_view waveName) {
  LogEvent("ExtraGamePlayerDied", {LevelOf(gameMode, difficultyLevel, level), {"Wave", waveName}});
}

void LevelStart(DifficultyLevel difficultyLevel, int level) {
  LogEvent("LevelStart", {LevelOf(difficultyLevel, level)});
  if (difficultyLevel != DifficultyLevel::Normal) return;
  // Tested before the maximum moves. With 5 stored, starting 6 logs only `LevelStart` and stores
  // 6; starting 6 again also logs `MaxLevelStart`. After `LevelComplete` on 5, 6 is stored
  // already, so its first start logs both.
  if (level == MaxLevel()) LogEvent("MaxLevelStart", {LevelOf(difficultyLevel, level)});
  if (level > MaxLevel()) Reach(level);
}

void LevelFail(DifficultyLevel difficultyLevel, int level) {
  LogEvent("LevelFail", {LevelOf(difficultyLevel, level)});
  // A fail on a replayed lower level leaves the count alone.
  if (difficultyLevel != DifficultyLevel::Normal || level != MaxLevel()) return;
  SetMaxLevelFailCount(MaxLevelFailCount() + 1);
  LogEvent("MaxLevelFail", {LevelOf(difficultyLevel, level)});
}

void LevelComplete(DifficultyLevel difficultyLevel, int level) {
  LogEvent("LevelComplete", {LevelOf(difficultyLevel, level)});
  // A level equal to the maximum passes, and so does one above it; only replays of lower levels
  // stop here.
  if (difficultyLevel != DifficultyLevel::Normal || level < MaxLevel()) return;
  // Must be sent before `Reach`, which clears the count. After three fails at level 7 the event
  // carries 7 and a count of 3, and then 8 and 0 are stored.
  LogEvent("MaxLevelComplete", {LevelOf(difficultyLevel, level), {kFailCount, MaxLevelFailCount()}});
  Reach(level + 1);
}

void PlayerDied(DifficultyLevel difficultyLevel, int level, std::string_view waveName) {
  LogEvent("PlayerDied", {LevelOf(difficultyLevel, level), {"Wave", waveName}});
}

void LogGoldIn(int value, std::string_view why, std::string_view where) { LogEvent("GoldIn", Flow(value, why, where)); }

void LogGoldOut(int value, std::string_view why, std::string_view where) {
  LogEvent("GoldOut", Flow(value, why, where));
}

void LogGemIn(int value, std::string_view why, std::string_view where) { LogEvent("GemIn", Flow(value, why, where)); }

void LogGemOut(int value, std::string_view why, std::string_view where) { LogEvent("GemOut", Flow(value, why, where)); }

void LogCardIn(int value, std::string_view why, std::string_view where, std::string_view typeCard) {
  LogEvent("CardIn", CardFlow(value, why, where, typeCard));
}

void LogCardOut(int value, std::string_view why, std::string_view where, std::string_view typeCard) {
  LogEvent("CardOut", CardFlow(value, why, where, typeCard));
}

int MaxLevel() { return Preferences::GetInt(KeyOf(kMaxLevel)); }

// Writes the store and the user property together, 12 becoming "MAX_LEVEL_12". It accepts a lower
// level too: the callers above make sure that the maximum only grows.
void SetMaxLevel(int level) {
  Preferences::SetInt(KeyOf(kMaxLevel), level);
  FirebaseLogger::SetUserProperty(kMaxLevel, fmt::format("MAX_LEVEL_{}", level));
}

int MaxLevelFailCount() { return Preferences::GetInt(KeyOf(kFailCount)); }

void SetMaxLevelFailCount(int count) { Preferences::SetInt(KeyOf(kFailCount), count); }

// With no id stored the result is "EMPTY", so a test for an empty string does not detect a missing
// id.
std::string UserID() { return Preferences::GetString(KeyOf(kUserId), "EMPTY"); }

void SetUserID(std::string_view id) {
  Preferences::SetString(KeyOf(kUserId), id);
  FirebaseLogger::SetUserProperty(kUserId, id);
}

}  // namespace OrvaneFirebaseLogger
