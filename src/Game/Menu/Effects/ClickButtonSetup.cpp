/*
 * Scales its own object up to 1.05 and back when the operation is called, in 0.2 seconds.
 */
#include "Game/Menu/Effects/ClickButtonSetup.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Time/Tweens.h"

namespace {

constexpr float kSwell = 1.05f;
constexpr float kHalfSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(ClickButtonSetup);

void ClickButtonSetup::Describe(Engine::Schema<ClickButtonSetup>& schema) {
  schema.Operation("ScaleButtonWhenClick", &ClickButtonSetup::ScaleButtonWhenClick);
}

void ClickButtonSetup::ScaleButtonWhenClick() {
  const Engine::Ref<Engine::Object> button(&Owner());
  // The second step goes to exactly 1, not to the scale before the press, so the button should
  // rest at 1.
  Engine::Tweens::NewSequence(this)
      .Append(Engine::Tweens::Scale(button, kSwell, kHalfSeconds))
      .Append(Engine::Tweens::Scale(button, 1.0f, kHalfSeconds));
}
