#pragma once

#include <string>
#include <string_view>

/// The saved values that the online features share with the rest of the game. Keeping the best score is up to whoever
/// sets one.
namespace OnlineCache {

inline constexpr std::string_view ONLINE_COUNTRY = "online_country";
inline constexpr std::string_view ONLINE_INTERCEPT = "online_intercept_dam";
inline constexpr std::string_view ONLINE_ASSAULT = "online_assault_wave";
inline constexpr std::string_view ONLINE_SCORELOCAL = "online_scorelocal";

/// The code that the server gave; empty until then.
const std::string& Country();
void SetCountry(std::string value);

/// The most damage in an intercept.
int InterceptScore();
void SetInterceptScore(int value);
/// The most waves in an assault.
int EndlessScore();
void SetEndlessScore(int value);
/// The best campaign score.
int ScoreLocal();
void SetScoreLocal(int value);

}  // namespace OnlineCache
