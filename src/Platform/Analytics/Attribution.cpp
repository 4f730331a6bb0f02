/*
 * Holds the state of the attribution service and reports its calls through SendEvent. Initialize
 * must come before Start, which then posts any configured conversion data to the stored listener.
 * InstallId depends on neither of them, only on a file in the data folder.
 */
#include "Platform/Analytics/Attribution.h"

#include <random>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Core/Completions.h"
#include "Platform/Settings.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/Files.h"

namespace Platform::Attribution {
namespace {

bool initialized = false;
Engine::Ref<Listener> currentListener;

}  // namespace

// The key is a secret, so it is not among what is recorded.
void Initialize(std::string_view /*developerKey*/, std::string_view appId, Engine::Ref<Listener> listener) {
  initialized = true;
  currentListener = listener;
  SendEvent("initialize", {{"appId", appId}});
}

void Start() {
  // Thrown before anything is recorded, so a refused start leaves no "start" event.
  if (!initialized) throw std::logic_error("attribution was started before it was initialised");
  SendEvent("start", {});
  if (const std::string data = Settings::Text("attribution.conversionData"); !data.empty()) {
    // The lambda keeps its own copy of the listener, so a later Initialize does not redirect data
    // already posted.
    Engine::Completions::Post(currentListener,
                              [listener = currentListener, data] { listener->didReceiveConversionData(data); });
  }
}

std::string InstallId() {
  const std::string path = DataFolder::PathOf("attribution-id");
  // An empty file counts as no id, and a new one is written over it.
  if (const std::optional<std::string> known = Files::Read(path); known && !known->empty()) return *known;
  std::random_device random;
  std::string id = fmt::format("{:08x}-{:08x}{:08x}", random(), random(), random());
  Files::Write(path, id);
  return id;
}

}  // namespace Platform::Attribution
