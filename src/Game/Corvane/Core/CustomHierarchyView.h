#pragma once

#include "Engine/Scene/Component.h"

namespace Corvane {

/// A marker for objects that tools may pick out. It does nothing in the game.
class CustomHierarchyView : public Engine::Component {};

}  // namespace Corvane
