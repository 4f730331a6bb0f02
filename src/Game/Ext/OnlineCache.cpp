/*
 * Keeps the online country and three scores in memory over the saved values, so that storage is
 * read on first use and scores are written only on a change.
 */
#include "Game/Ext/OnlineCache.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Game/Foundation/Saves/AntiCheat.h"
#include "Game/Foundation/Saves/ConvertPlayerPrefToSaveGame.h"

namespace OnlineCache {

namespace {

struct Score {
  int Get() {
    // A negative value means not loaded yet. After a stored 0 is read, cached is 0 and storage is
    // left alone.
    if (cached < 0) cached = migrates ? ConvertPlayerPrefToSaveGame::GetInt(key, 0, true) : AntiCheat::GetInt(key, 0);
    return cached;
  }

  void Set(int value) {
    // Stores the new value and compares the old one: 50 after 50 returns here, 60 after 50 is
    // saved.
    if (std::exchange(cached, value) == value) return;
    migrates ? ConvertPlayerPrefToSaveGame::SetInt(key, value, true) : AntiCheat::SetInt(key, value);
  }

  std::string_view key;
  /// Earlier versions kept it in the preference store.
  bool migrates = false;
  int cached = -1;
};

std::optional<std::string> country;
Score intercept{.key = ONLINE_INTERCEPT};
Score endless{.key = ONLINE_ASSAULT, .migrates = true};
Score campaign{.key = ONLINE_SCORELOCAL, .migrates = true};

}  // namespace

const std::string& Country() {
  // The optional tells a country not yet loaded from an empty one.
  if (!country) country = ConvertPlayerPrefToSaveGame::GetString(ONLINE_COUNTRY, "");
  return *country;
}

void SetCountry(std::string value) {
  country = std::move(value);
  ConvertPlayerPrefToSaveGame::SetString(ONLINE_COUNTRY, *country);
}

int InterceptScore() { return intercept.Get(); }
void SetInterceptScore(int value) { intercept.Set(value); }

int EndlessScore() { return endless.Get(); }
void SetEndlessScore(int value) { endless.Set(value); }

int ScoreLocal() { return campaign.Get(); }
void SetScoreLocal(int value) { campaign.Set(value); }

}  // namespace OnlineCache
