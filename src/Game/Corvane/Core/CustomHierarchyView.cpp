/*
 * Registers the marker component, which adds no behaviour.
 */
#include "Game/Corvane/Core/CustomHierarchyView.h"

#include "Engine/Scene/Describe.h"

namespace Corvane {

REGISTER_COMPONENT(CustomHierarchyView);

}  // namespace Corvane
