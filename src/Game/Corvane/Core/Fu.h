#pragma once

#include <functional>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

/// The kit's everyday functions. Its timers follow scaled time and end when their component is next disabled; a
/// negative time schedules nothing.
namespace Corvane::Fu {

using Action = std::function<void()>;

/// A delay of 0 runs the action inside the call.
Engine::Task Delay(float timeSec, Action action, Engine::Component& component);

/// Runs the action `count` times in all, the first time at once with `doOnStart`. `compeleteAction` follows the last
/// run, or the disable that cuts the runs short.
Engine::Task DoActionEveryTime(float timeSec, int count, Action action, Action compeleteAction,
                               Engine::Component& addTo, bool doOnStart);
Engine::Task DoActionEveryTime(float timeSec, int count, Action action, Engine::Component& addTo, bool doOnStart);

bool IsPointerOverUIObject();

/// Takes an effect from "ExplosionPool"; a particle effect goes back by itself. Without a template nothing happens.
Engine::Ref<Engine::Object> SpawnExplosion(Engine::Template explosion, Engine::Vec2 pos, float rot = 0);

}  // namespace Corvane::Fu
