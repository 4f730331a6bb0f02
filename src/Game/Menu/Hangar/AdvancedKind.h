#pragma once

/// The plane's weapons: its main gun, and the four that a pick-up lends it for a while.
enum class AdvancedKind { Basic, Focus, Spread, Flame, Rocket };
