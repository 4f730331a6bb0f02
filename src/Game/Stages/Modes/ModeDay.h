#pragma once

#include <vector>

/// The daily state of the two mode popups: the slots used today, the day's scores and the two aircraft of the day.
namespace ModeDay {

/// The aircraft that the two changing slots draw from: all but the first two, which have slots of their own.
std::vector<int> AvailableAircraft();

/// Two different aircraft of `available`, as the first times 10 plus the second.
int RandomPair(const std::vector<int>& available, std::vector<int>& candidates);

/// A new day for both modes: every slot free, the day's scores 0, two new aircraft each, and today stored as the day
/// of the reset.
void Reset(const std::vector<int>& available, std::vector<int>& candidates);

/// Stores today as the day that the modes' state belongs to.
void StoreToday();
/// Whether the stored day is not today. A day that cannot be read counts as another day.
bool IsAnotherDay();

}  // namespace ModeDay
