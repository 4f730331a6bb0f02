// Renders one sound recipe to a WAV file. The build runs it; docs/sound.md has the recipes' syntax.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Engine/Core/Yaml.h"
#include "Recipe.h"

namespace {

Engine::Value ReadYaml(const std::string& path) {
  const std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << file.rdbuf();
  return Engine::ParseYaml(text.str(), path);
}

/// Appends a little-endian number.
void Put(std::string& bytes, int size, int64_t number) {
  // The cast keeps the lowest byte of what is shifted down, so negative samples come out in two's
  // complement: -2 in two bytes is FE FF.
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> (8 * i));
}

std::string EncodeWave(const Track& track) {
  // The 36 bytes are those between the RIFF size field and the samples: 4 for "WAVE", 24 for the
  // format chunk and 8 for the data chunk's header.
  constexpr int kFormatSize = 16, kHeaderSize = 36, kPcm = 1, kChannels = 2, kBits = 16;
  constexpr int kFrameSize = kChannels * kBits / 8;
  const int64_t dataSize = std::ssize(track) * kFrameSize;

  std::string bytes = "RIFF";
  Put(bytes, 4, kHeaderSize + dataSize);
  bytes += "WAVEfmt ";
  Put(bytes, 4, kFormatSize);
  Put(bytes, 2, kPcm);
  Put(bytes, 2, kChannels);
  Put(bytes, 4, kSampleRate);
  Put(bytes, 4, int64_t{kSampleRate} * kFrameSize);
  Put(bytes, 2, kFrameSize);
  Put(bytes, 2, kBits);
  bytes += "data";
  Put(bytes, 4, dataSize);
  for (const Frame& frame : track) {
    // Full scale is 1, which becomes 32767. `RenderRecipe` keeps the peak at or below that.
    Put(bytes, 2, std::lround(frame.left * INT16_MAX));
    Put(bytes, 2, std::lround(frame.right * INT16_MAX));
  }
  return bytes;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  // A bare file name has an empty parent, which needs no folder.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  // Flushing before the test brings out write errors that closing the file would hide.
  if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: render-sound INSTRUMENTS.yaml RECIPE.yaml OUTPUT.wav\n";
    return 2;
  }
  try {
    // Rendering finishes before the output is opened, so a faulty recipe leaves an earlier file as
    // it was.
    WriteFile(argv[3], EncodeWave(RenderRecipe(ReadYaml(argv[2]), ReadYaml(argv[1]))));
  } catch (const std::exception& problem) {
    std::cerr << "error: " << problem.what() << '\n';
    return 1;
  }
}
