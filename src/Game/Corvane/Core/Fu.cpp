#include "Game/Corvane/Core/Fu.h"

namespace Corvane::Fu {

Engine::Task Delay(float timeSec, Action action, Engine::Component& component) {
  if (timeSec > 0) return Engine::After(component, timeSec, std::move(action));
  if (timeSec == 0) action();
  return {};
}

Engine::Task DoActionEveryTime(float timeSec, int count, Action action, Action compeleteAction,
                               Engine::Component& addTo, bool doOnStart) {
  if (timeSec < 0) return {};
  if (doOnStart && count > 0) {
    action();
    --count;
  }
  if (count > 0) return Engine::Every(addTo, timeSec, std::move(action)).Times(count).OnEnd(std::move(compeleteAction));
  if (compeleteAction) compeleteAction();
  return {};
}

Engine::Task DoActionEveryTime(float timeSec, int count, Action action, Engine::Component& addTo, bool doOnStart) {
  return DoActionEveryTime(timeSec, count, std::move(action), {}, addTo, doOnStart);
}

}  // namespace Corvane::Fu
