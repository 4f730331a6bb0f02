#include "App/Launch.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Content.h"
#include "Engine/Core/Variables.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Localization.h"
#include "Game/Ads/Referrer/OrvaneAndroidReferrer.h"
#include "Game/Foundation/Saves/AntiCheat.h"
#include "Platform/Settings.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/Preferences.h"

namespace App {
namespace {

namespace fs = std::filesystem;

// Programs are built into build/<preset>/bin.
fs::path OwnContentFolder() { return (fs::read_symlink("/proc/self/exe") / "../../../../content").lexically_normal(); }

fs::path UsersDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "veldra";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/veldra";
  throw std::runtime_error("There is no home folder to keep saves in. Name a folder with --data.");
}

constexpr std::string_view kLanguageSetting = "language";

// A language given on the command line, which holds for that run alone.
std::optional<std::string> runLanguage;

std::optional<std::string> LanguageAmong(const std::vector<std::string>& assignments) {
  std::optional<std::string> language;
  for (const std::string_view assignment : assignments) {
    if (assignment.starts_with(kLanguageSetting) && assignment.substr(kLanguageSetting.size()).starts_with('=')) {
      language = assignment.substr(kLanguageSetting.size() + 1);
    }
  }
  return language;
}

// What the player chooses in the game is remembered, and counts for more than settings.yaml; a language given on the
// command line counts for more than either, for that run, and is not remembered.
void ChooseLanguage() {
  namespace Localization = Engine::Localization;
  static constexpr std::string_view kChosenKey = "Language";
  Localization::ChooseLanguage(
      runLanguage.value_or(Platform::Preferences::GetString(kChosenKey, Platform::Settings::Text(kLanguageSetting))));
  Localization::LanguageChanged.Subscribe(
      Engine::kForever, [] { Platform::Preferences::SetString(kChosenKey, Localization::CurrentLanguage()); });
}

}  // namespace

void OpenFolders(const Options& options) {
  if (options.contentFolders.empty()) Engine::Content::AddFolder(OwnContentFolder());
  for (const std::string& folder : options.contentFolders) Engine::Content::AddFolder(folder);

  // The settings come before the stores, so that a salt that would spoil the saves stops the game before it has
  // made, read or written any of them.
  const fs::path data = options.dataFolder.empty() ? UsersDataFolder() : fs::path(options.dataFolder);
  Platform::Settings::LoadFile(data / "settings.yaml");
  for (const std::string& setting : options.settings) Platform::Settings::Assign(setting);
  runLanguage = LanguageAmong(options.settings);
  AntiCheat::CheckSalt();
  Platform::DataFolder::Open(data);
}

void StartGame() {
  ChooseLanguage();
  OrvaneAndroidReferrer::CreateAfterFirstScene();
  Engine::Variables::DefineGlobal("testers", Platform::Settings::Bool("testers"));
  Engine::Scenes::Load(Platform::Settings::Text("scene", "Boot"));
}

}  // namespace App
