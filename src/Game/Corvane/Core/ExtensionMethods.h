#pragma once

#include "Game/Corvane/Core/Fu.h"

/// The timers of `Fu` with the component first, and the endless ones.
namespace Corvane::ExtensionMethods {

using Fu::Action;

Engine::Task Delay(Engine::Component& t, float timeSec, Action action);

Engine::Task DoActionEveryTime(Engine::Component& t, float timeSec, int count, Action action, Action compeleteAction,
                               bool doOnStart);
Engine::Task DoActionEveryTime(Engine::Component& t, float timeSec, int count, Action action, bool doOnStart);

/// Runs the action until the component is disabled, and then `compeleteAction`.
Engine::Task DoActionEveryTime(Engine::Component& t, float timeSec, Action action, Action compeleteAction,
                               bool doOnStart);
Engine::Task DoActionEveryTime(Engine::Component& t, float timeSec, Action action, bool doOnStart);

}  // namespace Corvane::ExtensionMethods
