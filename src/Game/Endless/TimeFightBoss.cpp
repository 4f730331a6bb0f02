/*
 * Counts the intercept's time down and writes it as minutes and seconds. Enabling starts a wait
 * for the boss's entry, after which the flag lets the updates run and the text appears.
 */
#include "Game/Endless/TimeFightBoss.h"

#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Text.h"

namespace {

/// The boss's entry, which the clock does not count.
constexpr float kEntrySeconds = 9;
constexpr int kSecondsPerMinute = 60;

}  // namespace

REGISTER_COMPONENT(TimeFightBoss);

void TimeFightBoss::Describe(Engine::Schema<TimeFightBoss>& schema) {
  schema.Field("textTimePlayBoss", &TimeFightBoss::textTimePlayBoss).Required();
  schema.Field("totalTime", &TimeFightBoss::totalTime);
  schema.Field("checkRunTime", &TimeFightBoss::checkRunTime);
}

void TimeFightBoss::OnEnable() { Run(StartAfterTheEntry()); }

Engine::Routine TimeFightBoss::StartAfterTheEntry() {
  co_await Engine::Seconds(kEntrySeconds);
  checkRunTime = true;
  textTimePlayBoss->SetEnabled(true);
}

void TimeFightBoss::OnUpdate() {
  // The update that takes the time below 0 still writes its text; the ones after it stop here.
  if (!checkRunTime || totalTime < 0) return;
  totalTime -= Engine::Time::Delta();
  // Truncated towards zero, so that the last text is 00:00.
  const int seconds = static_cast<int>(totalTime);
  // With 125.7 seconds left, 125 whole seconds give 2 and 5, shown as 02:05.
  minute = seconds / kSecondsPerMinute;
  second = seconds % kSecondsPerMinute;
  textTimePlayBoss->SetText(Engine::Format("{0:00}:{1:00}", minute, second));
}
