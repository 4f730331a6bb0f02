#pragma once

#include "Engine/Scene/Template.h"

namespace Engine {
class RectTransform;
}

namespace Rewards {

/// Flies a group of currency icons from `from` to its counter in the top bar, through the menu's money pool. Does
/// nothing outside the menu, or when the content left the group or its start out.
void FlyMoney(const Engine::Template& group, const Engine::Ref<Engine::Object>& parent,
              const Engine::Ref<Engine::RectTransform>& from);

}  // namespace Rewards
