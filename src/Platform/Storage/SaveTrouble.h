#pragma once

#include <optional>

#include "Engine/Core/Event.h"

/// Whether the data folder takes what the game writes. The first refusal after writes worked is logged as an error and
/// raises `Began`, so that the player is told once; the stores keep what they could not write and try again.
namespace Platform::SaveTrouble {

enum class Kind { Full, ReadOnly, Other };

/// With what kind of refusal the trouble began. Raised again only after a write has worked in between.
inline Engine::Event<Kind> Began;
inline Engine::Event<> Ended;

/// The trouble under way, if any.
std::optional<Kind> Current();

/// Told by the storage layer: `error` is the `errno` of a refused write.
void Refused(int error);
/// Told by the stores when everything that waited is on disk.
void Worked();

}  // namespace Platform::SaveTrouble
