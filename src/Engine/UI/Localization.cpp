/*
 * Looks up texts by term and language. The files are merged into one table on the first lookup and
 * kept for the rest of the run, so switching the language only changes an index and raises an
 * event. A separate content check reads the files for itself and compares the translations of each
 * term.
 */
#include "Engine/UI/Localization.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <span>

#include <fmt/format.h>

#include "Engine/Core/Content.h"
#include "Engine/Core/ContentCheck.h"
#include "Engine/Core/Log.h"

namespace Engine::Localization {
namespace {

using Terms = std::map<std::string, Value, std::less<>>;

// An index into kLanguages, so the first language holds until another is set.
int current = 0;

void ReadFile(const std::string& file, Terms& terms) {
  const Value& document = Content::Document(file);
  if (document.IsNull()) return;
  for (const auto& [term, translations] : document.Entries()) {
    const auto [known, isNew] = terms.emplace(term, translations);
    // The first file to name a term keeps it; a later one is logged with both places.
    if (isNew) continue;
    Log::Error(fmt::format("{}: the term '{}' is already in {}", translations.GetOrigin().ToString(), term,
                           known->second.GetOrigin().ToString()));
  }
}

Terms ReadTerms() {
  Terms terms;
  for (const std::string& name : Content::List("terms", ".yaml")) {
    ContentCheck::Try([&] { ReadFile(fmt::format("terms/{}.yaml", name), terms); });
  }
  return terms;
}

const Terms& AllTerms() {
  static const Terms terms = ReadTerms();
  return terms;
}

std::string_view SystemLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // LC_ALL overrides the others in POSIX. A variable that is set but empty is passed over.
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return {};
}

/// The `{0}`, `{1:D2}`... of a text, in order.
std::vector<std::string> PlacesOf(const std::string& text) {
  std::vector<std::string> places;
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
    // Leaves out the closing brace: "{0} of {1:D2}" gives "{0" and "{1:D2". An unclosed place runs
    // to the end of the text.
    places.push_back(text.substr(open, text.find('}', open) - open));
  }
  // Sorted, so that a translation may use the values in another order, but must use each as often
  // and in the same format.
  std::ranges::sort(places);
  return places;
}

void CheckTerm(const std::string& term, const Value& translations) {
  for (const std::string_view language : kLanguages) {
    if (!translations[language].IsText()) translations.Fail(fmt::format("'{}' has no text in '{}'", term, language));
  }
  // A translation that drops a value shows less than the player needs, and one that adds a value shows its braces.
  const std::vector<std::string> places = PlacesOf(translations[kLanguages[0]].AsText());
  for (const std::string_view language : std::span(kLanguages).subspan(1)) {
    if (PlacesOf(translations[language].AsText()) != places) {
      translations.Fail(
          fmt::format("'{}' in '{}' does not take the values that it takes in '{}'", term, language, kLanguages[0]));
    }
  }
  // Within braces a comma ends a text that has no quotes, and the rest of it turns up as a key.
  for (const auto& [language, text] : translations.Entries()) {
    if (std::ranges::find(kLanguages, language) != kLanguages.end()) continue;
    translations.Fail(fmt::format("'{}' is not a language; a text with a comma needs quotes", language));
  }
}

const ContentCheck check([] {
  for (const auto& entry : ReadTerms()) ContentCheck::Try([&] { CheckTerm(entry.first, entry.second); });
});

}  // namespace

std::string Get(std::string_view term) {
  const auto found = AllTerms().find(term);
  if (found == AllTerms().end()) return std::string(term);
  const Value& text = found->second[CurrentLanguage()];
  return text.IsText() ? text.AsText() : std::string(term);
}

bool Has(std::string_view term) { return AllTerms().contains(term); }

std::string_view CurrentLanguage() { return kLanguages[current]; }

bool SetLanguage(std::string_view code) {
  // Keeps what stands before the first separator, or the whole code if it has none.
  const auto offered = std::ranges::find(kLanguages, code.substr(0, code.find_first_of("_-.")));
  if (offered == kLanguages.end()) return false;
  const int index = static_cast<int>(offered - kLanguages.begin());
  // The index changes before the event, so that listeners already read the new language. Setting
  // the same one again raises nothing.
  if (std::exchange(current, index) != index) LanguageChanged.Raise();
  return true;
}

void ChooseLanguage(std::string_view preferred) {
  // If the preferred one is not offered and the system says "C.UTF-8", both tries fail and the
  // first language is set.
  if (!SetLanguage(preferred) && !SetLanguage(SystemLanguage())) SetLanguage(kLanguages[0]);
}

}  // namespace Engine::Localization
