#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"

/// The texts that the player reads, by term. Each file in `terms/` holds one feature's, in every language:
///
///     play: {en: Play, es: Jugar}
namespace Engine::Localization {

inline constexpr std::array<std::string_view, 2> kLanguages = {"en", "es"};

/// The term's text in the current language. A term or a translation that is missing gives the term itself.
std::string Get(std::string_view term);
bool Has(std::string_view term);

std::string_view CurrentLanguage();
/// Takes a code such as "es" or "es_MX.UTF-8". One that is not offered changes nothing and gives false.
bool SetLanguage(std::string_view code);
/// Takes `preferred` if it is offered, else the system's language, else the first.
void ChooseLanguage(std::string_view preferred);

inline Event<> LanguageChanged;

}  // namespace Engine::Localization
