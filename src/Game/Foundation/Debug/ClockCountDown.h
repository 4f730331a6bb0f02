#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Time/DateTime.h"

namespace Engine {
class Text;
}

/// A countdown label to a fixed date, for trying out timers. It ticks every second, and hides once the date is past.
class ClockCountDown : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ClockCountDown>& schema);

  void Wait();

  Engine::Ref<Engine::Text> text;
  Engine::DateTime date{2017, 12, 31, 23, 59, 59};
  float totalSeconds = 0, days = 0, hours = 0, minutes = 0, seconds = 0;

 protected:
  void OnStart() override;
};
