/*
 * Answers questions about the build, the machine and its user from the environment, system calls,
 * settings and one file in the data folder. Most answers are worked out afresh at each call and
 * returned directly. The advertising id is the exception: it is kept in a file and handed over
 * through a posted callback.
 */
#include "Platform/Device/Device.h"

#include <cstdlib>
#include <random>

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "Engine/Core/Completions.h"
#include "Platform/Settings.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/Files.h"

namespace Platform::Device {
namespace {

// "C" and "POSIX" are the locale names of a system with no language set, and count as English.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"ar", "Arabic"},     {"cs", "Czech"},      {"da", "Danish"},  {"de", "German"},     {"el", "Greek"},
    {"en", "English"},    {"es", "Spanish"},    {"fi", "Finnish"}, {"fr", "French"},     {"he", "Hebrew"},
    {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},
    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},    {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"zh", "Chinese"},    {"C", "English"},  {"POSIX", "English"},
};

constexpr std::string_view kAdvertisingIdFile = "advertising-id";
// Each x becomes a random hex digit. The fixed 4 and 8 are the version and variant marks of a
// random UUID. The pattern's length also serves to check a stored id.
constexpr std::string_view kUuidPattern = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";

std::string_view LocaleName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // The variables are tried in the order of precedence that POSIX gives them. One that is set
    // but empty is passed over like one that is unset.
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return "C";
}

utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}

bool HasNetworkInterface() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool found = false;
  for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
    // The loopback interface is up even on a machine without a network, so it must not count.
    found |= (entry->ifa_flags & IFF_RUNNING) != 0 && (entry->ifa_flags & IFF_LOOPBACK) == 0;
  }
  freeifaddrs(interfaces);
  return found;
}

// Not from the game's random source: two installations that play with one seed are still two devices.
std::string NewUuid() {
  std::random_device entropy;
  std::string uuid(kUuidPattern);
  for (char& digit : uuid) {
    if (digit == 'x') digit = "0123456789abcdef"[entropy() % 16];
  }
  return uuid;
}

std::string AdvertisingId() {
  const std::string path = DataFolder::PathOf(kAdvertisingIdFile);
  std::string id = Files::Read(path).value_or("");
  // Only the length is checked. A missing, empty or cut-off file therefore leads to a new id,
  // which replaces the old content.
  if (id.size() != kUuidPattern.size()) {
    id = NewUuid();
    Files::Write(path, id);
  }
  return id;
}

}  // namespace

std::string_view AppVersion() { return VELDRA_VERSION; }

std::string_view PackageId() { return "game.veldra"; }

std::string_view Language() {
  const std::string_view locale = LocaleName();
  // Cuts off territory, encoding and modifier: "pt_BR.UTF-8" gives "pt" and so "Portuguese".
  // Without a separator the whole name is kept.
  const std::string_view wanted = locale.substr(0, locale.find_first_of("_.@"));
  for (const auto& [code, name] : kLanguages) {
    if (code == wanted) return name;
  }
  return "Unknown";
}

std::string OperatingSystem() {
  const utsname names = SystemNames();
  return fmt::format("{} {} {}", names.sysname, names.release, names.machine);
}

std::string Name() { return SystemNames().nodename; }

bool IsNetworkReachable() {
  // Has is asked first, because a setting of false must also win over the real interfaces.
  return Settings::Has("device.reachable") ? Settings::Bool("device.reachable") : HasNetworkInterface();
}

bool RequestAdvertisingId(Engine::Lifetime owner, std::function<void(const std::string&)> reply) {
  if (!Settings::Bool("device.advertisingId", true)) return false;
  // The id is read or made now, during the call, and only the reply waits.
  Engine::Completions::Post(owner, [reply = std::move(reply), id = AdvertisingId()] { reply(id); });
  return true;
}

}  // namespace Platform::Device
