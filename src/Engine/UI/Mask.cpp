/*
 * Registers `Mask`, whose one hook turns on clipping in its look.
 */
#include "Engine/UI/Mask.h"

#include "Engine/Scene/Describe.h"

namespace Engine {

REGISTER_COMPONENT(Mask);

}  // namespace Engine
