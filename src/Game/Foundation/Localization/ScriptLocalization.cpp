/*
 * Looks a term up in the engine's localization, on every call.
 */
#include "Game/Foundation/Localization/ScriptLocalization.h"

#include "Engine/UI/Localization.h"

std::string ScriptLocalization::Term(std::string_view key) { return Engine::Localization::Get(key); }
