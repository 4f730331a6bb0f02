/*
 * Lowers a cloud while `isMoving` is set; once below `bot` it parks at `top`, joins the wait list
 * of `PoolCloud` and goes inactive until it is sent again.
 */
#include "Game/Stages/Scenery/Cloud.h"

#include "Engine/Scene/Describe.h"
#include "Game/Stages/Scenery/PoolCloud.h"

namespace {

/// How much faster the sky clears once the stream has stopped.
constexpr float kClearingRate = 6.5f;

}  // namespace

REGISTER_COMPONENT(Cloud);

void Cloud::Describe(Engine::Schema<Cloud>& schema) {
  schema.Field("speed", &Cloud::speed);
  schema.Field("top", &Cloud::top);
  schema.Field("bot", &Cloud::bot);
  schema.Field("isMoving", &Cloud::isMoving);
}

void Cloud::Park() {
  isMoving = false;
  Owner().SetPosition({Owner().Position().x, top});
}

void Cloud::OnUpdate() {
  if (!isMoving) return;
  const auto stream = PoolCloud::Instance();
  const float rate = stream->onStop ? kClearingRate : 1;
  // At the default speed of 3 it falls 3 units a second, and 3 * 6.5 = 19.5 while `onStop` is set.
  Owner().Translate({0, -speed * rate * Engine::Time::Delta()});
  if (Owner().Position().y >= bot) return;

  Park();
  stream->cloudWaitList.emplace_back(this);
  Owner().SetActive(false);
}
