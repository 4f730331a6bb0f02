#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Time/DateTime.h"

namespace Engine {
class Object;
}  // namespace Engine

/// Small functions that screens and services share.
namespace Helper {

/// This launch is the first one, and its demo has not been left behind yet.
inline bool isDemo = false;
/// The assault mode was chosen.
inline bool isAssaultMode = false;

/// The assault mode is being played. The flag alone may be left over from an earlier play.
bool IsInAssault();

// How much stronger enemies are in the play under way.
/// -1 outside the campaign, where each turn fixes its enemies' HP.
float GetHPPower();
float GetBulletDamagePower();
float GetEnemyBulletPVPPower(int indexWave);
/// For what the plane loses by touching an enemy.
float GetHitPower();

// Countdowns, in whole seconds of local time.
int CalculateTimeLeftInDay();
/// What is left of today when it is that weekday, and else 0.
int CalculateTimeForSpecificDay(Engine::Weekday day);
/// Until the next time that it is that weekday, hour and minute.
int CalculateTimeUntilTheDay(Engine::Weekday day, int hour, int minute);
/// Until the week's offers end, on Sunday at 23:59.
inline int UntilSundayNight() { return CalculateTimeUntilTheDay(Engine::Weekday::Sunday, 23, 59); }
/// -1 for a date in the past.
int CalculateTimeUntilTheDate(Engine::DateTime date);
bool IsSameDay(Engine::Weekday day);

// Milliseconds since 1970. The first gives a UTC reading, and the second counts a local one as it reads.
Engine::DateTime ConvertMilliSecondsToDateTime(int64_t milliseconds);
int64_t ConvertDateTimeToMilliSeconds(Engine::DateTime date);

/// A roll at `rate` percent. Even a rate of 0 wins once in 10,000.
bool IsLucky(float rate);

/// "#1000", "#12K+", "#3M+"
std::string GetRankMinified(int value);
/// "1000", "12K+", "3M+", or in the float version "12.3K" with up to `numberOfDigit` decimals.
std::string GetValueMinified(int value, bool getFloatVersion = false, int numberOfDigit = 1, bool rounded = false);
/// "#Player" and a number below `threshHold`, of at least `numberDigit` digits.
std::string RandomName(int numberDigit, int threshHold);

/// Shows the object at that index of a list and hides the others; no index of the list hides them all. Empty entries
/// are passed over.
void ShowOnly(const std::vector<Engine::Ref<Engine::Object>>& objects, int shown);

}  // namespace Helper
