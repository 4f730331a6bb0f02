#pragma once

#include "Engine/Scene/Component.h"

/// Covers the menu for a moment on every visit but the first, while popups reopen behind it.
class HideBoxMenu : public Engine::Component {
 public:
  static inline bool flagOpen = false;

  static void Describe(Engine::Schema<HideBoxMenu>& schema);

  Engine::Ref<Engine::Object> groupHide;

 protected:
  void OnWake() override;
};
