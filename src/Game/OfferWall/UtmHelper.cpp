/*
 * Looks up the source of the installation through the bridge's parser or, failing that, a setting.
 * Each call to GetUTMInfo repeats the lookup, as nothing is cached.
 */
#include "Game/OfferWall/UtmHelper.h"

#include <stdexcept>

#include "Engine/Scene/Describe.h"
#include "Platform/Device/Android.h"
#include "Platform/Settings.h"

REGISTER_COMPONENT(UtmHelper);

namespace {

constexpr std::string_view kDesktopSource = "device.installSource";

/// On a desktop the setting stands in for the maker's class.
std::shared_ptr<Platform::Android::StaticJavaFunction> FindClass() {
  using Platform::Android::StaticJavaFunction;
  // A parser on the bridge takes precedence, and the setting is then not consulted.
  if (auto& found = Platform::Android::bridge.utmParser) return found;
  if (!Platform::Settings::Has(kDesktopSource)) return nullptr;
  struct FromSetting : StaticJavaFunction {
    std::optional<std::string> getUTMSource() override { return Platform::Settings::Text(kDesktopSource); }
  };
  return std::make_shared<FromSetting>();
}

}  // namespace

void UtmHelper::Describe(Engine::Schema<UtmHelper>&) {}

std::string UtmHelper::GetUTMInfo() {
  const auto javaClass = FindClass();
  if (!javaClass)
    throw std::runtime_error(std::string(Platform::Android::StaticJavaFunction::kJavaClass) + " is absent");
  // An existing class with no answer yields the empty text; only a missing class throws.
  if (!javaClass->getUTMSource()) {
    Engine::Log::Info("UTM NULL");
    return "";
  }
  // The class is asked twice, and the second answer holds.
  return javaClass->getUTMSource().value_or("");
}

// A null result is dropped here, so a missing class does not stop the component from starting.
void UtmHelper::OnStart() { FindClass(); }
