#pragma once

#include <string>

/// One mode's share of the special event's drops: what a play may drop, and what a day may.
class EventMode {
 public:
  EventMode() = default;
  EventMode(int inLevel, int reachedOutNumber, int totalItem, int numberCanDrop);

  /// Counts a request for `amount` items, and gives how many may drop: all of them or none.
  int ItemDropOut(int amount);
  void RevertItemCount(int amount);
  /// The start of a play.
  void ResetToBegin();
  /// The start of a day.
  void Reset();
  /// Applies the daily cap to a count read back from the store.
  void CheckReachOut();
  void ReachOutOfItem();
  std::string ItemToString() const { return std::to_string(numberOfItemGot); }
  int NumberItemLeftInDay() const { return TotalItemInDay - numberOfItemGot; }

  int numberOfItemGot = 0;
  int NumberItemCanDrop = 0;
  int NumberItemCanInLevel = 0;
  int TotalItemInDay = 0;
  bool CanDrop = true;
  bool ReachedOut = false;

 private:
  int _itemCount = 0;
  int _reachOutNumber = 0;
};
