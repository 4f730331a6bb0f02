#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Signal.h"

// The scene as a player sees it and can reach it.
namespace Playtest {

/// Active, and for a piece of the UI also on the screen, within its masks, and not faded or scaled to nothing.
bool IsVisible(const Engine::Object& object);

/// What the object's own label reads, without its markup.
std::optional<std::string> LabelOf(const Engine::Object& object);
bool IsControl(const Engine::Object& object);
/// The calls that content has bound to using the control.
std::vector<Engine::BoundCall> CallsOfControl(const Engine::Object& object);

/// The middle of what can be seen of it, in the pointer's units.
Engine::Vec2 PointOn(const Engine::Object& object);
/// What would take a press that is meant for the object; empty when nothing is in the way.
Engine::Ref<Engine::Object> CoverOf(const Engine::Object& object);

}  // namespace Playtest
