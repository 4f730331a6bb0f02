#pragma once

#include <string_view>

#include "Engine/Core/Math.h"

/// Labels and buttons for testers' tools, with no content behind them. Call these from `OnUpdate` in every frame in
/// which they are to show; they lie over everything else.
namespace Engine::Gui {

/// In pixels from the picture's top left corner.
struct Area {
  float x = 0, y = 0, width = 0, height = 0;
};

/// Aligned to the top left.
void Label(Area area, std::string_view text, float size = 20, Color color = kWhite);
/// True in the frame in which it is clicked.
bool Button(Area area, std::string_view text);
/// The same, below the one before it, starting from the top left.
bool StackedButton(std::string_view text, float width, float height);

/// Hides what was not asked for in this frame. The frame loop calls it.
void EndFrame();

}  // namespace Engine::Gui
