/*
 * Registers a component that has no behaviour of its own.
 */
#include "Game/Stages/Modes/PopupEndlessMode.h"

#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(PopupEndlessMode);
