#pragma once

#include "Engine/Render/Frame.h"

namespace Engine {

/// Draws a frame on the processor, by the same rules as a graphics card: pixel centres, bilinear filtering and
/// premultiplied blending. `picture` takes the frame's size.
void Rasterize(const Frame& frame, Bitmap& picture);

}  // namespace Engine
