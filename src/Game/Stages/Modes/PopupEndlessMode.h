#pragma once

#include "Engine/Scene/Component.h"

/// Marks the assault's popup. It does nothing.
class PopupEndlessMode : public Engine::Component {};
