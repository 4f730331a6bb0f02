/*
 * Draws one stretch of the event's item total as a fill bar with a thumb and milestone markers.
 * OnWake takes the stretch's ends from the reward table, OnStart places the markers along it, and
 * OnEnable compares EventInit's total with it. The three share the range and the bar's width, so
 * OnWake has to come first.
 */
#include "Game/Rewards/Event/EventItemProgress.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Foundation/Logger.h"
#include "Game/Foundation/Tables/RewardSheets.h"
#include "Game/Rewards/Event/EventInit.h"
#include "Game/Rewards/Event/RewardEventItem.h"

namespace {

constexpr float kLastMarkerPlace = 0.99f;

int PointOf(int row) { return EventRewardItemConfigSheet::Get(row).point; }

}  // namespace

REGISTER_COMPONENT(EventItemProgress);

void EventItemProgress::Describe(Engine::Schema<EventItemProgress>& schema) {
  schema.Field("progressBar", &EventItemProgress::progressBar).Required();
  schema.Field("thumbIcon", &EventItemProgress::thumbIcon);
  schema.Field("startIndex", &EventItemProgress::startIndex);
  schema.Field("isLast", &EventItemProgress::isLast);
  schema.Field("itemOnMe", &EventItemProgress::itemOnMe);
  schema.Field("milestones", &EventItemProgress::milestones);
}

void EventItemProgress::OnWake() {
  _progressBardLength = progressBar->Owner().Get<Engine::RectTransform>()->Size().x;
  progressBar->SetFillAmount(0);
  const int count = static_cast<int>(itemOnMe.size());
  // A segment starts one point after the milestone before it. With startIndex 2, two items and
  // points of 10, 20, 30 and 40, it runs from 21 to 40.
  _minimum = startIndex > 0 ? PointOf(startIndex - 1) + 1 : 0;
  _maximum = PointOf(startIndex - 1 + count);
  _length = _maximum - _minimum;
  if (thumbIcon) thumbIcon->Owner().SetActive(false);
  // Marker places and the fill are divided by this length, so a range without width turns the
  // component off.
  if (_length <= 0) {
    Engine::Log::Error("Range is invalid");
    SetEnabled(false);
  }
}

// RewardEventItem may fill in its point during its own OnWake, so the markers wait for OnStart.
void EventItemProgress::OnStart() {
  if (itemOnMe.size() != milestones.size()) Vorn::Logger::LogWarning("Milestone and item list is not the same size");
  const size_t count = std::min(itemOnMe.size(), milestones.size());
  for (size_t i = 0; i < count; ++i) {
    float x = static_cast<float>(itemOnMe[i]->NumberOfItemToAchieve() - _minimum) / static_cast<float>(_length);
    // A milestone at the end of the range gives 1 and is drawn at 0.99 of the width.
    x = x < 0 ? 0 : (x >= 1 ? kLastMarkerPlace : x);
    const auto marker = milestones[i];
    marker->SetAnchoredPosition({x * _progressBardLength, marker->AnchoredPosition().y});
  }
}

void EventItemProgress::PlaceThumb(float fraction) const {
  if (!thumbIcon) return;
  thumbIcon->Owner().SetActive(true);
  thumbIcon->SetAnchoredPosition({fraction * _progressBardLength, thumbIcon->AnchoredPosition().y});
}

void EventItemProgress::OnEnable() {
  const int total = EventInit::Instance()->CurrentEventItem();
  if (total >= _minimum && total <= _maximum) {
    _percent = static_cast<float>(total - _minimum) / static_cast<float>(_length);
    PlaceThumb(_percent);
    progressBar->SetFillAmount(_percent);
  } else if (total > _maximum) {
    // The total has passed this segment: the bar is full, and the thumb stays only on the last
    // one, at its end.
    progressBar->SetFillAmount(1);
    if (isLast) {
      PlaceThumb(1);
    } else if (thumbIcon) {
      thumbIcon->Owner().SetActive(false);
    }
  } else {
    if (thumbIcon) thumbIcon->Owner().SetActive(false);
    progressBar->SetFillAmount(0);
  }
}
