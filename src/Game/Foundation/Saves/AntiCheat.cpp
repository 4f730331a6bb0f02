#include "Game/Foundation/Saves/AntiCheat.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Platform/Settings.h"
#include "Platform/Storage/Md5.h"
#include "Platform/Storage/SaveStore.h"

namespace AntiCheat {
namespace {

namespace SaveStore = Platform::SaveStore;

constexpr std::string_view kDefaultSalt = "veldra-tailwind-719";
constexpr size_t kSaltLength = 19;

std::string Salt() { return Platform::Settings::Text("save.salt", kDefaultSalt); }

std::string ChecksumKey(std::string_view key) { return "CHECKSUM" + std::string(key); }

/// Each character outside ASCII becomes one question mark.
std::string ToAscii(std::string_view utf8) {
  std::string ascii;
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    const bool continuesCharacter = (byte & 0xC0) == 0x80;
    if (!continuesCharacter) ascii += byte < 0x80 ? c : '?';
  }
  return ascii;
}

}  // namespace

void SetInt(std::string_view key, int value) {
  // The old checksum goes first. Wherever the process ends or the disk refuses, what is left is then a value with its
  // own checksum or with none, and never one that reads as tampered with.
  if (SaveStore::Find<int>(key) != value) {
    if (!SaveStore::Delete(ChecksumKey(key)) || !SaveStore::Save(key, value)) return;
  }
  SaveStore::Save(ChecksumKey(key), md5(key, value));
}

int GetInt(std::string_view key, int defaultValue) {
  const std::optional<int> value = SaveStore::Find<int>(key);
  if (!value) return defaultValue;

  const std::optional<std::string> checksum = SaveStore::Find<std::string>(ChecksumKey(key));
  if (!checksum) {
    SetInt(key, *value);
  } else if (*checksum != md5(key, *value)) {
    Engine::Log::Warning("Hacked");
    return 0;
  }
  return *value;
}

std::string md5(std::string_view key, int value) {
  return Platform::Md5Hex(ToAscii(std::string(key) + Salt() + std::to_string(value)), "-");
}

void CheckSalt() {
  const std::string salt = Salt();
  const bool isAscii = std::ranges::all_of(salt, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (salt.size() == kSaltLength && isAscii) return;
  // The salt itself is kept out of the message: it is what makes a checksum hard to forge.
  throw std::runtime_error(fmt::format(
      "The setting save.salt must be {} ASCII characters, and this one has {} bytes{}. With it every saved count "
      "would read as tampered with; nothing was read or written.",
      kSaltLength, salt.size(), isAscii ? "" : " and characters outside ASCII"));
}

}  // namespace AntiCheat
