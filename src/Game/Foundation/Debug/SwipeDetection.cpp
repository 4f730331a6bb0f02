/*
 * Logs one pointer position for each call of the `ShowSwipe` operation. The position is read at
 * the moment of the call, so the line gives a single point and no direction or distance.
 */
#include "Game/Foundation/Debug/SwipeDetection.h"

#include <sstream>

#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(SwipeDetection);

void SwipeDetection::Describe(Engine::Schema<SwipeDetection>& schema) {
  schema.Field("quickSwipe", &SwipeDetection::quickSwipe);
  schema.Operation("ShowSwipe", &SwipeDetection::ShowSwipe);
}

void SwipeDetection::ShowSwipe() {
  const Engine::Vec2 position = Engine::Input::PointerPosition();
  std::ostringstream text;
  text << "Touch Position : (" << position.x << ", " << position.y << ")";
  Engine::Log::Info(text.str());
}
