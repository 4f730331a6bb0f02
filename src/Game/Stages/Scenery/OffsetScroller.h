#pragma once

#include "Game/Stages/Scenery/TextureScroller.h"

namespace Corvane {

/// A scroller that leaves its renderer as it found it.
class OffsetScroller : public TextureScroller {
 protected:
  void OnDisable() override;
};

}  // namespace Corvane
