#include "Engine/Render/Bitmap.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <type_traits>
#include <utility>

#include <SDL_image.h>
#include <malloc.h>

#include "Engine/Render/Backend/Sdl.h"

namespace Engine {
namespace {

constexpr int kLongestDecodedSide = Bitmap::kLongestSide;
constexpr int kLargeBuffer = 1 << 20;

// A backdrop is megabytes, passes through several buffers on its way to the atlas, and is let go of when the atlas
// needs the room. Each buffer that large is mapped on its own, so that it gives its memory back to the system when it
// goes; left to its own judgement, the heap raises this limit after the first such buffer is freed, and the later ones
// leave holes in it that only a picture of about that size fills again.
[[maybe_unused]] const bool largeBuffersMapped = mallopt(M_MMAP_THRESHOLD, kLargeBuffer) == 1;

Sdl::Owned<SDL_RWops> StreamOver(std::string_view bytes) {
  return Sdl::Owned<SDL_RWops>(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

/// A surface that reads the pixels where they lie, for the writers.
Sdl::Owned<SDL_Surface> SurfaceOver(const Pixel* pixels, int width, int height) {
  return Sdl::Owned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels), width, height, 32,
                                                                    width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
}

uint32_t BigEndian(std::string_view bytes, size_t at, size_t length) {
  uint32_t value = 0;
  for (size_t i = 0; i < length; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

/// Width and height from a PNG's header chunk, which comes first in every PNG.
std::optional<glm::ivec2> PngSize(std::string_view bytes) {
  constexpr size_t kWidthAt = 16, kHeaderEnd = 24;
  if (bytes.size() < kHeaderEnd || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  const uint32_t width = BigEndian(bytes, kWidthAt, 4), height = BigEndian(bytes, kWidthAt + 4, 4);
  if (!std::in_range<int>(width) || !std::in_range<int>(height)) return std::nullopt;
  return glm::ivec2(width, height);
}

/// Width and height from a JPEG's frame header, found by walking the segments before the scan.
std::optional<glm::ivec2> JpegSize(std::string_view bytes) {
  constexpr unsigned kStartOfScan = 0xDA;
  size_t at = 2;  // past the start of image
  while (at + 4 <= bytes.size()) {
    if (static_cast<unsigned char>(bytes[at]) != 0xFF) return std::nullopt;
    const unsigned marker = static_cast<unsigned char>(bytes[at + 1]);
    if (marker == 0xFF) {  // padding before a marker
      ++at;
      continue;
    }
    const bool standsAlone = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
    if (standsAlone) {
      at += 2;
      continue;
    }
    if (marker == kStartOfScan) return std::nullopt;
    const size_t length = BigEndian(bytes, at + 2, 2);
    const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (isFrame) {
      if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
      return glm::ivec2(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
    }
    at += 2 + length;
  }
  return std::nullopt;
}

/// Whether the picture that the header announces fits, read before any pixel is decoded: a small file of a vast
/// picture would otherwise take its whole size in memory first.
bool FitsWithin(const std::optional<glm::ivec2>& size, int longestSide) {
  return size && size->x > 0 && size->y > 0 && std::max(size->x, size->y) <= longestSide;
}

std::optional<Bitmap> Premultiplied(Sdl::Owned<SDL_Surface> loaded) {
  if (!loaded || std::max(loaded->w, loaded->h) > kLongestDecodedSide) return std::nullopt;
  // The SVG loader already gives bytes in this order, and a picture can take megabytes to copy.
  Sdl::Owned<SDL_Surface> converted;
  if (loaded->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_MUSTLOCK(loaded.get())) {
    converted.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) return std::nullopt;
    loaded.reset();  // so that no more than two copies of a large picture are held at once
  }
  const SDL_Surface* surface = converted ? converted.get() : loaded.get();
  if (surface->w == 0 || surface->h == 0) return std::nullopt;
  Bitmap bitmap(surface->w, surface->h);
  for (int y = 0; y < surface->h; ++y) {
    const uint8_t* rgba = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < surface->w; ++x, rgba += 4) {
      const auto scaled = [&](int channel) { return static_cast<uint8_t>((rgba[channel] * rgba[3] + 127) / 255); };
      bitmap.At(x, y) = {scaled(0), scaled(1), scaled(2), rgba[3]};
    }
  }
  return bitmap;
}

Pixel Average(const Bitmap& bitmap, const PixelRect& area) {
  int64_t r = 0, g = 0, b = 0, a = 0;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      const Pixel pixel = bitmap.At(x, y);
      r += pixel.r, g += pixel.g, b += pixel.b, a += pixel.a;
    }
  }
  const auto mean = [&](int64_t sum) { return static_cast<uint8_t>(sum / (area.width * area.height)); };
  return {mean(r), mean(g), mean(b), mean(a)};
}

}  // namespace

Pixel Pixel::From(Color color) {
  const float alpha = Clamp01(color.a) * 255;
  const auto byte = [&](float channel) { return static_cast<uint8_t>(std::lround(Clamp01(channel) * alpha)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

Pixel Pixel::Greyed() const {
  const auto luma = static_cast<uint8_t>((77 * r + 150 * g + 29 * b) >> 8);
  return {luma, luma, luma, a};
}

static_assert(std::is_trivially_copyable_v<Pixel> && Pixel{} == std::bit_cast<Pixel>(uint32_t{0}),
              "a blank pixel is the zeros that the allocator hands out");

Bitmap::Bitmap(int width, int height, Pixel fill) : width_(width), height_(height) {
  const size_t count = static_cast<size_t>(width) * height;
  // Blank pixels are left as the allocator gives them.
  if (fill == Pixel{}) {
    pixels_.resize(count);
  } else {
    pixels_.assign(count, fill);
  }
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, int longestSide) {
  // Downloads end up here, so only these two decoders ever see the bytes.
  longestSide = std::min(longestSide, kLongestDecodedSide);
  const auto stream = StreamOver(bytes);
  if (IMG_isPNG(stream.get())) {
    if (!FitsWithin(PngSize(bytes), longestSide)) return std::nullopt;
    return Premultiplied(Sdl::Owned<SDL_Surface>(IMG_LoadPNG_RW(stream.get())));
  }
  if (IMG_isJPG(stream.get())) {
    if (!FitsWithin(JpegSize(bytes), longestSide)) return std::nullopt;
    return Premultiplied(Sdl::Owned<SDL_Surface>(IMG_LoadJPG_RW(stream.get())));
  }
  return std::nullopt;
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view text) {
  return Premultiplied(Sdl::Owned<SDL_Surface>(IMG_LoadSVG_RW(StreamOver(text).get())));
}

void Bitmap::SavePng(const std::string& path) const {
  const auto surface = SurfaceOver(pixels_.data(), width_, height_);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) Sdl::Fail("cannot write " + path);
}

void Bitmap::SaveJpeg(const std::string& path, int quality) const {
  const auto surface = SurfaceOver(pixels_.data(), width_, height_);
  if (!surface || IMG_SaveJPG(surface.get(), path.c_str(), quality) != 0) Sdl::Fail("cannot write " + path);
}

void Bitmap::Fill(Pixel pixel) { std::ranges::fill(pixels_, pixel); }

void Bitmap::Paste(const Bitmap& other, int x, int y) {
  for (int row = 0; row < other.height_; ++row) std::copy_n(&other.At(0, row), other.width_, &At(x, y + row));
}

Bitmap Bitmap::WithMargin(int margin) const {
  Bitmap framed(width_ + 2 * margin, height_ + 2 * margin);
  framed.PasteWithMargin(*this, 0, margin);
  return framed;
}

void Bitmap::PasteWithMargin(const Bitmap& rows, int top, int margin) {
  const int width = rows.width_, pictureHeight = height_ - 2 * margin;
  const auto copyRow = [&](int from, int to) {
    const Pixel* source = &rows.At(0, from);
    Pixel* target = &At(0, to);
    std::fill_n(target, margin, source[0]);
    std::copy_n(source, width, target + margin);
    std::fill_n(target + margin + width, margin, source[width - 1]);
  };
  for (int row = 0; row < rows.height_; ++row) copyRow(row, margin + top + row);
  for (int row = 0; row < margin; ++row) {
    if (top == 0) copyRow(0, row);
    if (top + rows.height_ == pictureHeight) copyRow(rows.height_ - 1, margin + pictureHeight + row);
  }
}

Bitmap Bitmap::Resized(int width, int height) const {
  Bitmap resized(width, height);
  for (int y = 0; y < height; ++y) {
    const int top = y * height_ / height;
    const int rows = std::max(1, (y + 1) * height_ / height - top);
    for (int x = 0; x < width; ++x) {
      const int left = x * width_ / width;
      resized.At(x, y) = Average(*this, {left, top, std::max(1, (x + 1) * width_ / width - left), rows});
    }
  }
  return resized;
}

void Bitmap::MakeGrey() {
  for (Pixel& pixel : pixels_) pixel = pixel.Greyed();
}

}  // namespace Engine
