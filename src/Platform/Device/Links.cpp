/*
 * Checks a link's scheme, then either passes it to the desktop or only records it. Each link given
 * to Open that reaches no program lands in the unopened list, whichever step turned it down. The
 * mode and the lists are shared by the whole process and have no lock.
 */
#include "Platform/Device/Links.h"

#include <algorithm>

#include <SDL_error.h>
#include <SDL_misc.h>
#include <fmt/format.h>

#include "Engine/Core/Log.h"

namespace Platform::Links {
namespace {

// Some links come from servers, and the desktop would run or open whatever a "file:" link named.
constexpr std::string_view kSchemes[] = {"https://", "http://",      "mailto:",   "market://",
                                         "fb://",    "instagram://", "twitter://"};

bool onDesktop = false;
std::vector<std::string> unhandled;
std::vector<std::string> recorded;
std::vector<std::string> unopened;

bool StartsWithAny(const std::string& url, const auto& prefixes) {
  return std::ranges::any_of(prefixes, [&](std::string_view prefix) { return url.starts_with(prefix); });
}

/// What the desktop said: whether one of its programs took the link.
bool Hand(const std::string& url) {
  if (onDesktop) {
    // SDL returns 0 for success. That means the link was handed over, not that a page was loaded.
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Engine::Log::Warning(fmt::format("Could not open the link: {}", SDL_GetError()));
    return false;
  }
  if (StartsWithAny(url, unhandled)) {
    Engine::Log::Warning("Could not open the link: no program takes it");
    return false;
  }
  recorded.push_back(url);
  return true;
}

}  // namespace

void UseDesktop() { onDesktop = true; }

bool Open(const std::string& url) {
  if (!StartsWithAny(url, kSchemes)) {
    // The {:?} format quotes the link and escapes control characters, so a line break inside it
    // cannot split the log entry.
    Engine::Log::Warning(fmt::format("Refused to open the link {:?}", url));
    unopened.push_back(url);
    return false;
  }
  Engine::Log::Info("Opening the link " + url);
  if (Hand(url)) return true;
  unopened.push_back(url);
  return false;
}

void SetUnhandled(std::vector<std::string> prefixes) { unhandled = std::move(prefixes); }

const std::vector<std::string>& Recorded() { return recorded; }
const std::vector<std::string>& Unopened() { return unopened; }

}  // namespace Platform::Links
