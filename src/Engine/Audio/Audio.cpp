/*
 * Connects the game's sound calls to an SDL audio device. Play, SetVolume and Stop pass requests
 * to the mixer, while SDL calls Fill on a thread of its own to fetch the mixed samples. Without a
 * device those calls go no further, though Play still counts.
 */
#include "Engine/Audio/Audio.h"

#include <filesystem>
#include <map>

#include <SDL.h>

#include "Engine/Application.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Log.h"

namespace Engine::Audio {
namespace {

constexpr int kBufferFrames = 512;  // 12 ms

/// An open device, which pulls from the mixer on a thread of its own.
class Device {
 public:
  Device() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    const SDL_AudioSpec format{.freq = Mixer::kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = Mixer::kChannels,
                               .samples = kBufferFrames,
                               .callback = Fill,
                               .userdata = &mixer};
    // No format changes are allowed, so SDL converts for the hardware and Fill can rely on the
    // mixer's format. A device opens paused and must be started afterwards.
    id_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  }
  // Closing ends the callbacks before the mixer and the samples are destroyed.
  ~Device() { SDL_CloseAudioDevice(id_); }

  bool IsOpen() const { return id_ != 0; }
  void SetPaused(bool paused) const { SDL_PauseAudioDevice(id_, paused); }

  Mixer::Samples SamplesOf(const Sound& sound) {
    const auto [entry, isNew] = samples_.try_emplace(sound.Name());
    // A failed read is kept as an empty entry, so its warning comes once per sound and device.
    if (isNew) entry->second = ReadWave(RenderedFolder() + "/" + sound.Name() + ".wav");
    return entry->second;
  }

  Mixer mixer;

 private:
  static void Fill(void* mixer, Uint8* bytes, int size) {
    // SDL gives the size in bytes: 4096 bytes are 1024 floats.
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
  }

  SDL_AudioDeviceID id_ = 0;
  // The mixer's voices view these samples without owning them, so an entry must not change or go
  // while the device is open. A map leaves its entries in place as it grows.
  std::map<std::string, std::vector<int16_t>> samples_;
};

std::unique_ptr<Device> device;
std::map<std::string, int, std::less<>> timesPlayed;

}  // namespace

std::string RenderedFolder() {
  // A program at /game/bin/app gives /game/sound, whatever the working directory is.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "sound";
}

void OpenDevice() {
  device = std::make_unique<Device>();
  if (!device->IsOpen()) {
    Log::Warning(std::string("There is no sound device, so the game is silent: ") + SDL_GetError());
    device.reset();
    return;
  }
  device->SetPaused(false);
  Application::PauseChanged.Subscribe(kForever, [](bool paused) {
    // The subscription outlives the device, which is reset when the application ends.
    if (device) device->SetPaused(paused);
  });
  Application::Ended.Subscribe(kForever, [] { device.reset(); });
}

std::vector<int16_t> ReadWave(const std::string& path) {
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  std::vector<int16_t> samples;
  // The format is filled in only by a successful load, so that test comes first. A file in another
  // format is refused, not converted.
  if (SDL_LoadWAV(path.c_str(), &format, &bytes, &size) != nullptr && format.freq == Mixer::kSampleRate &&
      format.channels == Mixer::kChannels && format.format == AUDIO_S16SYS) {
    const auto* first = reinterpret_cast<const int16_t*>(bytes);
    samples.assign(first, first + size / sizeof(int16_t));
  } else {
    Log::Warning("Cannot play " + path + "; building again renders it.");
  }
  // After a failed load the pointer is still null, which SDL accepts.
  SDL_FreeWAV(bytes);
  return samples;
}

int TimesPlayed(std::string_view name) {
  const auto entry = timesPlayed.find(name);
  return entry == timesPlayed.end() ? 0 : entry->second;
}

void Play(uint64_t source, const Sound& sound, float sourceVolume, float scale, bool loop) {
  if (!sound) return;
  // Counted before the device is looked at. A loop started at volume 0 is not counted, even if it
  // is turned up later.
  if (sourceVolume * scale > 0) ++timesPlayed[sound.Name()];
  if (device) device->mixer.Play(Mixer::Group(source), device->SamplesOf(sound), sourceVolume, scale, loop);
}

void SetVolume(uint64_t source, float volume) {
  if (device) device->mixer.SetVolume(Mixer::Group(source), volume);
}

void Stop(uint64_t source) {
  if (device) device->mixer.Stop(Mixer::Group(source));
}

}  // namespace Engine::Audio
