/*
 * Keeps two counters against two caps, one for the play and one for the day. A request raises both
 * until the day's cap is passed; from then on the day is no longer counted, and plays run under
 * the limit given as reachedOutNumber.
 */
#include "Game/Rewards/Event/EventMode.h"

#include <algorithm>

#include "Game/Foundation/Logger.h"

EventMode::EventMode(int inLevel, int reachedOutNumber, int totalItem, int numberCanDrop)
    : NumberItemCanDrop(numberCanDrop),
      NumberItemCanInLevel(inLevel),
      TotalItemInDay(totalItem),
      _reachOutNumber(reachedOutNumber) {}

int EventMode::ItemDropOut(int amount) {
  int allowed = amount;
  _itemCount += amount;
  // With a cap of 20 and 19 counted, a request for 2 makes 21: nothing drops, the count is held at
  // 20 and CanDrop goes off.
  if (_itemCount > NumberItemCanInLevel) {
    Vorn::Logger::Log("Level amount reached");
    CanDrop = false;
    _itemCount = NumberItemCanInLevel;
    allowed = 0;
  }
  if (ReachedOut) return allowed;

  // A refused request still counts toward the day.
  numberOfItemGot += amount;
  if (numberOfItemGot <= TotalItemInDay) return allowed;
  Vorn::Logger::Log("Total in day amount reached");
  numberOfItemGot = TotalItemInDay;
  ReachOutOfItem();
  return 0;  // the request that crosses the cap drops nothing
}

void EventMode::RevertItemCount(int amount) { _itemCount = std::max(0, _itemCount - amount); }

void EventMode::ResetToBegin() {
  _itemCount = 0;
  CanDrop = true;
}

void EventMode::Reset() {
  numberOfItemGot = 0;
  CanDrop = true;
}

void EventMode::CheckReachOut() {
  Vorn::Logger::Log("Item Left: " + std::to_string(NumberItemLeftInDay()));
  if (NumberItemLeftInDay() <= 0) ReachOutOfItem();
}

void EventMode::ReachOutOfItem() {
  ReachedOut = true;
  NumberItemCanInLevel = _reachOutNumber;
}
