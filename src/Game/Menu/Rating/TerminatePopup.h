#pragma once

#include "Engine/Scene/Signal.h"
#include "Engine/UI/Pointer.h"
#include "Engine/UI/Widget.h"

/// Closes its popup when the player taps its area, such as the space around the popup.
class TerminatePopup : public Engine::Widget, public Engine::PressHandler {
 public:
  static void Describe(Engine::Schema<TerminatePopup>& schema);

  void ActionTerminate();
  void OnPointerClick(const Engine::PointerEvent& event) override;

  Engine::Ref<Engine::Object> popupOwner;
  bool useExtendEventInstead = false;
  bool includeExtendEvent = false;
  Engine::Signal<> extendEvent;
};
