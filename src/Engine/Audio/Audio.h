#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Audio/Sound.h"

/// The sound device. Until it is opened, which tests and the scripted player never do, everything plays silently.
namespace Engine::Audio {

/// Where the build puts the rendered recipes.
std::string RenderedFolder();

/// Without a device it says so, and the game stays silent. The device follows the application's pause and end.
void OpenDevice();

/// The samples of a rendered file in the mixer's format; none, after a warning, when it cannot be read.
std::vector<int16_t> ReadWave(const std::string& path);

/// How often a sound has been started at an audible volume, with or without a device.
int TimesPlayed(std::string_view name);

// For `AudioSource`, which numbers itself.
void Play(uint64_t source, const Sound& sound, float sourceVolume, float scale, bool loop);
void SetVolume(uint64_t source, float volume);
void Stop(uint64_t source);

}  // namespace Engine::Audio
