/*
 * Switches a navigation item between its raised, selected look and its resting one, with both
 * widths taken from NavManager's shared sizes. The icon rises by tweens, while the item's own size
 * changes at once.
 */
#include "Game/Menu/Navigation/NavItem.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Time/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Game/Menu/Navigation/NavManager.h"

namespace {

constexpr float kSelectedScale = 1.25f;
constexpr float kSelectedLift = 25;
constexpr float kRiseSeconds = 0.33f;

}  // namespace

REGISTER_COMPONENT(NavItem);

void NavItem::Describe(Engine::Schema<NavItem>& schema) {
  schema.Field("selectedButton", &NavItem::selectedButton);
  schema.Field("imageIcon", &NavItem::imageIcon).Required();
  schema.Field("line", &NavItem::line).Required();
}

void NavItem::OnSelected() {
  // The item's first child must exist, as both methods switch it.
  Owner().Child(0)->SetActive(true);
  Engine::Tweens::Scale(imageIcon->Owner(), kSelectedScale, kRiseSeconds).Eased(Engine::Ease::OutBack);
  Engine::Tweens::LocalMoveY(imageIcon->Owner(), kSelectedLift, kRiseSeconds).Eased(Engine::Ease::OutBack);
  Rect().SetSize(NavManager::TrueSizeSelected);
}

void NavItem::ResetStatus() {
  Engine::Object& icon = imageIcon->Owner();
  // A rise still running would overwrite the scale and position set below, so it is stopped first.
  Engine::Tweens::KillOn(icon);
  icon.SetLocalScale(1);
  icon.SetLocalPosition({0, 0});
  Owner().Child(0)->SetActive(false);
  Rect().SetSize(NavManager::TrueSizeNormal);
}
