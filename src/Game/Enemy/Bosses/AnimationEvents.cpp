/*
 * Turns a number passed in by an animation into a raised signal. Entries are matched by their
 * stored index, not by their place in the list.
 */
#include "Game/Enemy/Bosses/AnimationEvents.h"

#include <algorithm>

#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Logger.h"

void AnimationEvent::Describe(Engine::Schema<AnimationEvent>& schema) {
  schema.Field("index", &AnimationEvent::index);
  schema.Field("eventFired", &AnimationEvent::eventFired);
}

REGISTER_COMPONENT(AnimationEvents);

void AnimationEvents::Describe(Engine::Schema<AnimationEvents>& schema) {
  schema.Field("events", &AnimationEvents::events);
  schema.Operation("FireEventByIndex", &AnimationEvents::FireEventByIndex);
  schema.Operation("TestDebug", &AnimationEvents::TestDebug);
}

void AnimationEvents::FireEventByIndex(int index) {
  // The search stops at the first match: with entries numbered 3, 5, 5, a call with 5 raises only
  // the second entry, and a call with 4 does nothing.
  const auto found = std::ranges::find(events, index, &AnimationEvent::index);
  if (found != events.end()) found->eventFired.Raise();
}

void AnimationEvents::TestDebug(const std::string& text) { Vorn::Logger::Log(text); }
