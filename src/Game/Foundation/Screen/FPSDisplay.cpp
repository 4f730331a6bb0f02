/*
 * Asks for a high frame rate on waking, then writes a running average of the frame time to a
 * label.
 */
#include "Game/Foundation/Screen/FPSDisplay.h"

#include "Engine/Core/Format.h"
#include "Engine/Render/Display.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Text.h"

namespace {

constexpr int kFrameRate = 300;
constexpr float kSmoothing = 0.1f;

}  // namespace

REGISTER_COMPONENT(FPSDisplay);

void FPSDisplay::OnWake() {
  Engine::Display::verticalSync = false;
  Engine::Display::targetFrameRate = kFrameRate;
  label_ = Engine::Instantiate(Engine::Template::Load("debug/FrameTime"), {.parent = Owner()})
               ->GetInChildren<Engine::Text>();
}

void FPSDisplay::OnUpdate() {
  // Each frame closes a tenth of the gap. From 0, steady 10 ms frames read 1 ms, then 1.9 ms, so
  // early figures are low.
  deltaTime += (Engine::Time::Delta() - deltaTime) * kSmoothing;
  if (deltaTime > 0) label_->SetText(Engine::Format("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000, 1 / deltaTime));
}
