/*
 * Each call fills one message from its arguments and sends it before returning, so nothing is kept
 * between calls. The level and ad functions turn their enums into text first, which ties the words
 * in the logs to the enumerators' spelling. The two ad messages share one field, the caller's
 * `sessionId`.
 */
#include "Game/Analytics/LogManager.h"

#include "Engine/Core/Enum.h"
#include "Engine/Core/Strings.h"
#include "Game/NetSdk/Messages/LogMessages.h"

namespace LogManager {

void LogResource(std::string_view flowType, std::string_view itemType, std::string_view itemId,
                 std::string_view currency, int amount, int level) {
  TesNet::CSResourceLog log;
  log.flowType = flowType;
  log.itemType = itemType;
  log.itemId = itemId;
  log.currency = currency;
  log.amount = amount;
  log.level = level;
  log.Send();
}

void LogLevel(int level, int maxPassedLevel, LevelDifficulty difficulty, int duration, PassLevelStatus status,
              std::string_view where) {
  TesNet::CSLevelLog log;
  log.level = level;
  log.maxPassedLevel = maxPassedLevel;
  // Lower case here, so `Hard` goes out as "hard" and `FailAfterPassed` as "failafterpassed", with
  // no separator. Renaming an enumerator changes the log.
  log.difficulty = Engine::ToLower(Engine::EnumName(difficulty));
  log.duration = duration;
  log.status = Engine::ToLower(Engine::EnumName(status));
  log.where = where;
  log.Send();
}

void LogTimeLoadGame(int64_t timeLoadGame, int level) {
  TesNet::CSLoadGameLog log;
  log.timeLoadGame = timeLoadGame;
  log.level = level;
  log.Send();
}

void LogAds(std::string_view sessionId, AdsType type, std::string_view adId, std::string_view adSource,
            std::string_view adName, std::string_view adWhere, int level) {
  TesNet::CSAdLog log;
  log.sessionId = sessionId;
  // The name keeps its case, unlike those in `LogLevel`: "RewardedVideo", not "rewardedvideo".
  log.type = Engine::EnumName(type);
  log.adId = adId;
  log.adSource = adSource;
  log.adName = adName;
  log.adWhere = adWhere;
  log.level = level;
  log.Send(/*isImportant=*/true);
}

void UpdateLogAds(std::string_view sessionId, AdsStatus status) {
  TesNet::CSUpdateAdLog log;
  log.sessionId = sessionId;
  log.status = Engine::EnumName(status);
  log.Send(/*isImportant=*/true);
}

}  // namespace LogManager
