#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

class RewardEventItem;

/// One segment of the event's progress bar, from the point after the segment before to its last milestone.
class EventItemProgress : public Engine::Component {
 public:
  static void Describe(Engine::Schema<EventItemProgress>& schema);

  Engine::Ref<Engine::Image> progressBar;
  Engine::Ref<Engine::RectTransform> thumbIcon;
  int startIndex = 0;
  int _minimum = 0;
  int _maximum = 100;
  int _length = 100;
  float _progressBardLength = 0;
  float _percent = 0;
  bool isLast = false;
  std::vector<Engine::Ref<RewardEventItem>> itemOnMe;
  std::vector<Engine::Ref<Engine::RectTransform>> milestones;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;

 private:
  void PlaceThumb(float fraction) const;
};
