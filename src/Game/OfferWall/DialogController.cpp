#include "Game/OfferWall/DialogController.h"

#include <algorithm>

#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

REGISTER_COMPONENT(DialogController);
REGISTER_COMPONENT(DialogHandler);

namespace {

constexpr float kFadingSpeed = 0.3f;

}  // namespace

void DialogController::Describe(Engine::Schema<DialogController>& schema) {
  schema.Field("timeToShowDialog", &DialogController::timeToShowDialog);
  schema.Field("timeToStartTransparent", &DialogController::timeToStartTransparent);
  schema.Field("speed", &DialogController::speed);
  schema.Field("speedTransparent", &DialogController::speedTransparent);
  schema.Field("image", &DialogController::image).Required();
  schema.Field("text", &DialogController::text).Required();
  schema.Field("thisRect", &DialogController::thisRect).Required();
}

void DialogHandler::Describe(Engine::Schema<DialogHandler>&) {}

void DialogController::SetText(const std::string& reward) {
  text->SetText(Engine::Format("Congratulation! You just received {0}", reward));
}

void DialogController::OnEnable() { Run(FadeOut()); }

void DialogController::OnUpdate() {
  thisRect->SetAnchoredPosition(thisRect->AnchoredPosition() + Engine::Vec2{0, speed * Engine::Time::Delta()});
}

Engine::Routine DialogController::FadeOut() {
  co_await Engine::Seconds(timeToShowDialog);
  speed = kFadingSpeed;
  while (true) {
    co_await Engine::Seconds(timeToStartTransparent);
    image->SetAlpha(std::max(0.0f, image->color.a - speedTransparent));
    text->SetAlpha(std::max(0.0f, text->color.a - speedTransparent));
    if (image->color.a <= 0) break;
  }
  Owner().Destroy();
}
