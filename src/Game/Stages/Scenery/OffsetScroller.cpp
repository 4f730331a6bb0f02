/*
 * On disabling, gives the renderer back the texture offset that the base class saved.
 */
#include "Game/Stages/Scenery/OffsetScroller.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Describe.h"

namespace Corvane {

REGISTER_COMPONENT(OffsetScroller);

void OffsetScroller::OnDisable() {
  // `OnStart` is what fills `myRenderer`, so before it there is nothing to restore.
  if (myRenderer) myRenderer->textureOffset = savedOffset;
}

}  // namespace Corvane
