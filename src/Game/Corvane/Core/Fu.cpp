/*
 * Wraps the engine's timers, pointer test and explosion pool in short calls. Work that is due at
 * once runs inside the call and gives back an empty task; the rest is tied to the component passed
 * in.
 */
#include "Game/Corvane/Core/Fu.h"

#include "Engine/UI/Pointer.h"
#include "Game/Corvane/Core/Const.h"

namespace Corvane::Fu {

Engine::Task Delay(float timeSec, Action action, Engine::Component& component) {
  if (timeSec > 0) return Engine::After(component, timeSec, std::move(action));
  if (timeSec == 0) action();
  return {};
}

Engine::Task DoActionEveryTime(float timeSec, int count, Action action, Action compeleteAction,
                               Engine::Component& addTo, bool doOnStart) {
  if (timeSec < 0) return {};
  // With `doOnStart`, a count of 3 gives one run now and two from the timer. A count of 1 leaves
  // nothing to schedule, so the ending follows inside this call.
  if (doOnStart && count > 0) {
    action();
    --count;
  }
  if (count > 0) return Engine::Every(addTo, timeSec, std::move(action)).Times(count).OnEnd(std::move(compeleteAction));
  // Also reached with a count of 0 or less: the action never runs, but the ending does.
  if (compeleteAction) compeleteAction();
  return {};
}

Engine::Task DoActionEveryTime(float timeSec, int count, Action action, Engine::Component& addTo, bool doOnStart) {
  return DoActionEveryTime(timeSec, count, std::move(action), {}, addTo, doOnStart);
}

bool IsPointerOverUIObject() { return Engine::Pointer::IsOverUi(); }

Engine::Ref<Engine::Object> SpawnExplosion(Engine::Template explosion, Engine::Vec2 pos, float rot) {
  return explosion ? Const::ExplosionPool()->Spawn(explosion, pos, rot) : nullptr;
}

}  // namespace Corvane::Fu
