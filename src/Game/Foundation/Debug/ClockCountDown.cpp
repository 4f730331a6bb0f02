/*
 * Splits the time left until `date` into days, hours, minutes and seconds and writes them to a
 * label. `OnStart` fills the label at once and then repeats `Wait` on a timer.
 */
#include "Game/Foundation/Debug/ClockCountDown.h"

#include <cmath>

#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Time/Clock.h"
#include "Engine/UI/Text.h"

namespace {

constexpr float kDay = 86400;
constexpr float kHour = 3600;
constexpr float kMinute = 60;

}  // namespace

REGISTER_COMPONENT(ClockCountDown);

void ClockCountDown::Describe(Engine::Schema<ClockCountDown>& schema) {
  schema.Field("text", &ClockCountDown::text).Required();
  schema.Operation("Wait", &ClockCountDown::Wait);
}

void ClockCountDown::OnStart() {
  Wait();
  Engine::Every(*this, 1, [this] { Wait(); });
}

void ClockCountDown::Wait() {
  const float t = static_cast<float>((date - Engine::Clock::Now()).TotalSeconds());
  // At zero or below the label is hidden and the number fields keep their last values. Nothing
  // here shows it again.
  if (!(t > 0)) {
    text->Owner().SetActive(false);
    return;
  }
  totalSeconds = t;
  // For 93784 seconds this gives 1 day, 2 hours, 3 minutes and 4 seconds.
  days = std::floor(t / kDay);
  hours = std::floor((t - days * kDay) / kHour);
  const float inHour = std::fmod(std::fmod(t, kDay), kHour);
  minutes = std::floor(inHour / kMinute);
  seconds = std::floor(std::fmod(inHour, kMinute));
  text->SetText(Engine::Format("{0:0}d {1:00}H:{2:00}M:{3:00}", days, hours, minutes, seconds));
}
