#pragma once

#include "Engine/UI/ScreenStack.h"

/// A stacked screen that grows in and shrinks away, in real time, so that it also opens while the game is paused.
class ScaleTweenScreen : public Engine::StackedScreen {
 public:
  static constexpr float kInSeconds = 0.15f;
  static constexpr float kOutSeconds = 0.1f;

  static void Describe(Engine::Schema<ScaleTweenScreen>& schema);

 protected:
  void OnAnimationIn() override;
  void OnAnimationOut() override;
};
