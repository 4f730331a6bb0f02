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
std::vector<std::string> recorded;

}  // namespace

void UseDesktop() { onDesktop = true; }

bool Open(const std::string& url) {
  if (std::ranges::none_of(kSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); })) {
    Engine::Log::Warning(fmt::format("Refused to open the link {:?}", url));
    return false;
  }
  Engine::Log::Info("Opening the link " + url);
  if (!onDesktop) {
    recorded.push_back(url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    Engine::Log::Warning(fmt::format("Could not open the link: {}", SDL_GetError()));
    return false;
  }
  return true;
}

const std::vector<std::string>& Recorded() { return recorded; }

}  // namespace Platform::Links
