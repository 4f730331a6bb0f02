#pragma once

#include "Game/Corvane/Core/PointerMove.h"

namespace Corvane {

/// The kit's movement part. What the plane cannot follow of a drag at once, it makes up later.
class CrvPlayerController : public PointerMove {
 protected:
  void OnStart() override;
  void FollowDrag() override { lastMousePos += MoveBy(mousePos - lastMousePos); }
};

}  // namespace Corvane
