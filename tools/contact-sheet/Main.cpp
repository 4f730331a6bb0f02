// contact-sheet -o SHEET [--columns N] [--width PIXELS] PICTURE...: lays screenshots out in rows on one sheet, for the
// README and the docs. The game's own picture code reads, shrinks and writes them, so the sheet needs no other program.
#include <exception>
#include <fstream>
#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Engine/Render/Bitmap.h"

namespace {

using Engine::Bitmap;

/// The night blue of the menus, between and around the pictures.
constexpr Engine::Pixel kBackground{0x0e, 0x1a, 0x33, 0xff};
constexpr int kGap = 8;

/// Options as they come from the command line.
struct Layout {
  std::vector<std::string> pictures;
  std::string sheet;
  int columns = 5;
  int width = 288;
  int quality = 88;
};

Bitmap Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  std::optional<Bitmap> picture = file ? Bitmap::Decode(bytes.str()) : std::nullopt;
  if (!picture) throw std::runtime_error(fmt::format("cannot read {} as a PNG or JPEG picture", path));
  return std::move(*picture);
}

/// Every picture at the width asked for, and at the height that keeps the first one's shape, so that a sheet of
/// screenshots of one size lines up even when one of them is not that size.
Bitmap Compose(const Layout& layout) {
  const Bitmap first = Load(layout.pictures.front());
  const int height = std::max(1, layout.width * first.Height() / first.Width());
  const int count = static_cast<int>(layout.pictures.size());
  const int columns = std::min(layout.columns, count);
  const int rows = (count + columns - 1) / columns;
  Bitmap sheet(columns * (layout.width + kGap) + kGap, rows * (height + kGap) + kGap, kBackground);
  for (int i = 0; i < count; ++i) {
    const Bitmap tile = (i == 0 ? first : Load(layout.pictures[i])).Resized(layout.width, height);
    sheet.Paste(tile, kGap + i % columns * (layout.width + kGap), kGap + i / columns * (height + kGap));
  }
  return sheet;
}

enum class Format { Png, Jpeg };

/// Told by the sheet's name before any picture is read, so that a wrong name fails at once.
Format FormatOf(const std::string& path) {
  if (path.ends_with(".png")) return Format::Png;
  if (path.ends_with(".jpg") || path.ends_with(".jpeg")) return Format::Jpeg;
  throw std::runtime_error(fmt::format("{} should end in .png, .jpg or .jpeg", path));
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Lays pictures out in rows on one sheet, the first in the top left, on the menus' night blue.");
  Layout layout;
  app.add_option("pictures", layout.pictures, "PNG or JPEG pictures, in order")->required();
  app.add_option("-o,--output", layout.sheet, "The sheet: .png, or .jpg or .jpeg")->required();
  app.add_option("-c,--columns", layout.columns, "Pictures a row")->check(CLI::Range(1, 64));
  app.add_option("-w,--width", layout.width, "Width of each picture on the sheet, in pixels")
      ->check(CLI::Range(1, 1024));
  app.add_option("-q,--quality", layout.quality, "Quality of a JPEG sheet, 0 to 100")->check(CLI::Range(0, 100));
  CLI11_PARSE(app, argc, argv);

  try {
    const Format format = FormatOf(layout.sheet);
    const Bitmap sheet = Compose(layout);
    if (format == Format::Png) {
      sheet.SavePng(layout.sheet);
    } else {
      sheet.SaveJpeg(layout.sheet, layout.quality);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "contact-sheet: {}\n", error.what());
    return 1;
  }
  return 0;
}
