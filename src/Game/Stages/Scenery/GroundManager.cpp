/*
 * Moves its object down each frame at a speed worked out from the scroller's own speed and height
 * scale.
 */
#include "Game/Stages/Scenery/GroundManager.h"

#include "Engine/Scene/Describe.h"
#include "Game/Stages/Scenery/OffsetScroller.h"

namespace Corvane {

REGISTER_COMPONENT(GroundManager);

void GroundManager::Describe(Engine::Schema<GroundManager>& schema) {
  schema.Field("backGroundScroller", &GroundManager::backGroundScroller).Required();
}

void GroundManager::OnUpdate() {
  // A `scrollSpeed` of 0.5 and a scale of 20 give 0.5 * 20 / 2 = 5 units a second.
  const float speed = backGroundScroller->scrollSpeed * backGroundScroller->Owner().LocalScale().y / 2;
  Owner().Translate({0, -speed * Engine::Time::Delta()});
}

}  // namespace Corvane
