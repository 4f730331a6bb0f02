#pragma once

#include <optional>
#include <string_view>

/// The state of a mission row's button, which leads the player from installing a game to claiming its reward.
enum class ButtonState { Install = 0, Go = 1, Check = 2, Claim = 3, Done = 4 };

/// The layout of the offerwall's list.
enum class Orientation { Horizontal = 0, Vertical = 1 };

/// The state that the backend names, as "Install" or "Check"; nothing for a name of none.
std::optional<ButtonState> ButtonStateNamed(std::string_view name);
