/*
 * Switches itself off at once on the first wake, and later shows a cover for one second of real
 * time; the static flag outlives the scene.
 */
#include "Game/Menu/Navigation/HideBoxMenu.h"

#include "Engine/Scene/Describe.h"

namespace {

constexpr float kCoverSeconds = 1;

}  // namespace

REGISTER_COMPONENT(HideBoxMenu);

void HideBoxMenu::Describe(Engine::Schema<HideBoxMenu>& schema) {
  schema.Field("groupHide", &HideBoxMenu::groupHide).Required();
}

void HideBoxMenu::OnWake() {
  if (!std::exchange(flagOpen, true)) return Owner().SetActive(false);
  groupHide->SetActive(true);
  Engine::DelayedCall(this, kCoverSeconds, [this] { Owner().SetActive(false); }).InRealTime();
}
