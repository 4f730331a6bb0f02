#pragma once

#include "Voice.h"

/// Plays a recipe's layers together and brings the sum to its peak level. Throws `DataError`.
Track RenderRecipe(const Engine::Value& recipe, const Engine::Value& instruments);
