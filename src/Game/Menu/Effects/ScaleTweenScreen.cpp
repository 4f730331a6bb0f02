/*
 * Scales the owner to full size on the way in and to nothing on the way out, in real time, and
 * tells the base class that a phase has ended only once its tween completes.
 */
#include "Game/Menu/Effects/ScaleTweenScreen.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Time/Tweens.h"

REGISTER_COMPONENT(ScaleTweenScreen);

void ScaleTweenScreen::Describe(Engine::Schema<ScaleTweenScreen>& schema) { schema.Extends<Engine::AnimatedView>(); }

void ScaleTweenScreen::OnAnimationIn() {
  Engine::Tweens::Scale(Engine::Ref<Engine::Object>(&Owner()), 1.0f, kInSeconds).InRealTime().OnComplete(this, [this] {
    OnAnimationInEnd();
  });
}

void ScaleTweenScreen::OnAnimationOut() {
  Engine::Tweens::Scale(Engine::Ref<Engine::Object>(&Owner()), 0.0f, kOutSeconds).InRealTime().OnComplete(this, [this] {
    OnAnimationOutEnd();
  });
}
