/*
 * Raises a list of signals in order, each after its own delay. StartLoopData goes through
 * KillLoopData first, so the kill signal precedes the start signal on every start, even when
 * nothing was running.
 */
#include "Game/Enemy/Bosses/LoopEvents.h"

#include "Engine/Scene/Describe.h"

void LoopData::Describe(Engine::Schema<LoopData>& schema) {
  schema.Field("delay", &LoopData::delay);
  schema.Field("eventFired", &LoopData::eventFired);
}

REGISTER_COMPONENT(LoopEvents);

void LoopEvents::Describe(Engine::Schema<LoopEvents>& schema) {
  schema.Field("keyLoop", &LoopEvents::keyLoop);
  schema.Field("eventStartLoopData", &LoopEvents::eventStartLoopData);
  schema.Field("eventKillLoopData", &LoopEvents::eventKillLoopData);
  schema.Field("loopDatas", &LoopEvents::loopDatas);
  schema.Operation("StartLoopData", &LoopEvents::StartLoopData);
  schema.Operation("KillLoopData", &LoopEvents::KillLoopData);
}

void LoopEvents::CheckContent() const {
  if (keyLoop > static_cast<int>(loopDatas.size())) ReportProblem("keyLoop asks for more steps than there are");
}

void LoopEvents::OnWake() { countLoopDatas = static_cast<int>(loopDatas.size()); }

void LoopEvents::StartLoopData() {
  KillLoopData();
  eventStartLoopData.Raise();
  Run(Steps()).Tagged(kTag);
}

void LoopEvents::KillLoopData() {
  eventKillLoopData.Raise();
  Engine::CancelTagged(kTag);
}

Engine::Routine LoopEvents::Steps() {
  // Besides ending an idle sequence, this keeps the modulo below from dividing by zero.
  if (keyLoop == 0 || countLoopDatas == 0) co_return;
  const int steps = keyLoop < 0 ? countLoopDatas : std::min(keyLoop, countLoopDatas);
  // With three entries, a keyLoop of -1 visits 0, 1, 2, 0 and so on, 2 visits 0 and 1, and 5 is
  // capped to one pass of three.
  for (int step = 0; keyLoop < 0 || step < steps; step = keyLoop < 0 ? (step + 1) % steps : step + 1) {
    co_await Engine::Seconds(loopDatas[step].delay);
    loopDatas[step].eventFired.Raise();
  }
}
