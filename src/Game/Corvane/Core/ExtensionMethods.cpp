/*
 * Puts the component first and hands the counted timers and the delay to `Fu`, which takes it near
 * the end of its arguments. The endless repeat is built here on `Engine::Every` without a count,
 * and its shorter overload passes an empty `Action` as the ending.
 */
#include "Game/Corvane/Core/ExtensionMethods.h"

namespace Corvane::ExtensionMethods {

Engine::Task Delay(Engine::Component& t, float timeSec, Action action) {
  return Fu::Delay(timeSec, std::move(action), t);
}

Engine::Task DoActionEveryTime(Engine::Component& t, float timeSec, int count, Action action, Action compeleteAction,
                               bool doOnStart) {
  return Fu::DoActionEveryTime(timeSec, count, std::move(action), std::move(compeleteAction), t, doOnStart);
}

Engine::Task DoActionEveryTime(Engine::Component& t, float timeSec, int count, Action action, bool doOnStart) {
  return Fu::DoActionEveryTime(timeSec, count, std::move(action), t, doOnStart);
}

Engine::Task DoActionEveryTime(Engine::Component& t, float timeSec, Action action, Action compeleteAction,
                               bool doOnStart) {
  // This comes before `doOnStart` is looked at, so a negative interval does not run the action
  // even once.
  if (timeSec < 0) return {};
  // It has to run before the next line moves the action into the timer.
  if (doOnStart) action();
  return Engine::Every(t, timeSec, std::move(action)).OnEnd(std::move(compeleteAction));
}

Engine::Task DoActionEveryTime(Engine::Component& t, float timeSec, Action action, bool doOnStart) {
  return DoActionEveryTime(t, timeSec, std::move(action), Action(), doOnStart);
}

}  // namespace Corvane::ExtensionMethods
