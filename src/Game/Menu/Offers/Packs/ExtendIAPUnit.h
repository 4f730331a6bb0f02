#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Button;
}  // namespace Engine

class IAPTimeManager;
class IAPUnit;

/// Puts an offer of its own in place of a pack that sells without a countdown, once that pack's sale is ended.
class ExtendIAPUnit : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ExtendIAPUnit>& schema);

  void ShowExtendIAP();
  bool CanShow() const { return canShow_; }
  void SetCanShow(bool value) { canShow_ = value; }

  Engine::Ref<Engine::Button> extendButton;
  Engine::Ref<Engine::Object> extendObj1, extendObj2;
  Engine::Ref<IAPUnit> unit;
  Engine::Ref<IAPTimeManager> timer;
  int subCount = 0;

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  bool canShow_ = true;
};
