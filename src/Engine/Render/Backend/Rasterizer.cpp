#include "Engine/Render/Backend/Rasterizer.h"

#include <bit>
#include <span>
#include <thread>

namespace Engine {
namespace {

// The compiler's vector types, which work on a pixel's four channels at once.
using Channels = uint16_t __attribute__((vector_size(8)));
using Integers = int __attribute__((vector_size(16)));
using Reals = float __attribute__((vector_size(16)));

// Weights run from 0 to this, so that dividing by it is a shift.
constexpr int kOne = 256;

// Spreads the bytes out as red, blue, green, alpha, which takes a single shift.
Channels Unpack(Pixel pixel) {
  const uint64_t bytes = std::bit_cast<uint32_t>(pixel);
  return std::bit_cast<Channels>((bytes | bytes << 24) & 0x00FF00FF00FF00FF);
}

Pixel Pack(Channels channels) {
  const auto words = std::bit_cast<uint64_t>(channels);
  return std::bit_cast<Pixel>(static_cast<uint32_t>(words | words >> 24));
}

Channels All(int value) { return Channels{} + static_cast<uint16_t>(value); }
Channels Mix(Channels a, Channels b, int weight) { return (a * All(kOne - weight) + b * All(weight) + kOne / 2) >> 8; }

/// Reads a texture between its texels.
class Sampler {
 public:
  explicit Sampler(const Bitmap& texture)
      : texels_(&texture.At(0, 0)),
        width_(texture.Width()),
        last_(glm::ivec2(width_ - 1, texture.Height() - 1) * kOne) {}

  /// `at` is in texels times `kOne`, from the centre of the first.
  Channels At(Vec2 at) const {
    const unsigned u = std::clamp(static_cast<int>(at.x), 0, last_.x),
                   v = std::clamp(static_cast<int>(at.y), 0, last_.y);
    const unsigned across = u % kOne, down = v % kOne;
    const Pixel* texel = texels_ + v / kOne * width_ + u / kOne;
    const auto row = [&](const Pixel* left) {
      return across == 0 ? Unpack(*left) : Mix(Unpack(left[0]), Unpack(left[1]), across);
    };
    return down == 0 ? row(texel) : Mix(row(texel), row(texel + width_), down);
  }

 private:
  const Pixel* texels_;
  int width_;
  glm::ivec2 last_;
};

void Blend(Pixel& under, Channels over) {
  if (std::bit_cast<uint64_t>(over) == 0) return;
  if (const int alpha = over[3]; alpha < 255) over += (Unpack(under) * All(kOne - alpha - alpha / 128) + kOne / 2) >> 8;
  // Added light can carry into the ninth bit, which then fills the other eight.
  under = Pack((over | -(over >> 8)) & 255);
}

/// A value that varies evenly over a triangle.
template <class T>
struct Gradient {
  Gradient(const Vec2 (&at)[3], const T (&values)[3], float doubleArea) : origin(at[0]), atOrigin(values[0]) {
    const Vec2 b = at[1] - at[0], c = at[2] - at[0];
    const T toB = values[1] - values[0], toC = values[2] - values[0];
    perX = (toB * c.y - toC * b.y) / doubleArea;
    perY = (toC * b.x - toB * c.x) / doubleArea;
  }

  T At(Vec2 point) const { return atOrigin + perX * (point.x - origin.x) + perY * (point.y - origin.y); }

  Vec2 origin;
  T atOrigin, perX, perY;
};

// The first pixel whose centre is at or past `edge`, kept within limits.
int FirstPixel(float edge, int lowest, int highest) {
  return static_cast<int>(std::ceil(std::fmin(std::fmax(edge - 0.5f, lowest), highest)));
}

// Neighbouring triangles work this out from the same two points, so they meet without gap or overlap.
float EdgeX(Vec2 top, Vec2 bottom, float y) { return top.x + (bottom.x - top.x) * ((y - top.y) / (bottom.y - top.y)); }

void DrawTriangle(Bitmap& picture, const Bitmap& texture, const PixelRect& clip, std::array<Frame::Corner, 3> corners) {
  constexpr float kSmallestArea = 1e-4f;
  std::ranges::sort(corners, {}, [](const Frame::Corner& corner) { return corner.position.y; });
  const Vec2 at[] = {corners[0].position, corners[1].position, corners[2].position};
  const float doubleArea = (at[1].x - at[0].x) * (at[2].y - at[0].y) - (at[2].x - at[0].x) * (at[1].y - at[0].y);
  if (!std::isfinite(doubleArea) || std::abs(doubleArea) < kSmallestArea) return;

  // The halves round to the nearest when the values are cut to integers.
  const Vec2 textureSize(texture.Width(), texture.Height());
  const auto texelOf = [&](int i) { return (corners[i].uv * textureSize - 0.5f) * float{kOne} + 0.5f; };
  const auto tintOf = [&](int i) {
    return __builtin_convertvector(Unpack(corners[i].color), Reals) * (kOne / 255.0f) + 0.5f;
  };
  const Gradient<Vec2> texels(at, {texelOf(0), texelOf(1), texelOf(2)}, doubleArea);
  const Gradient<Reals> tints(at, {tintOf(0), tintOf(1), tintOf(2)}, doubleArea);
  const bool evenTint = corners[0].color == corners[1].color && corners[1].color == corners[2].color;
  const auto weights = [](Reals tint) {
    const Reals limited = tint < 0 ? Reals{} : tint > kOne ? Reals{} + kOne : tint;
    return __builtin_convertvector(__builtin_convertvector(limited, Integers), Channels);
  };
  const Channels firstTint = weights(tints.atOrigin);

  const Sampler sampler(texture);
  const int endY = FirstPixel(at[2].y, clip.y, clip.y + clip.height);
  for (int y = FirstPixel(at[0].y, clip.y, clip.y + clip.height); y < endY; ++y) {
    const float centre = y + 0.5f;
    const float longEdge = EdgeX(at[0], at[2], centre);
    const float shortEdge = centre < at[1].y ? EdgeX(at[0], at[1], centre) : EdgeX(at[1], at[2], centre);
    const int startX = FirstPixel(std::min(longEdge, shortEdge), clip.x, clip.x + clip.width);
    const int endX = FirstPixel(std::max(longEdge, shortEdge), clip.x, clip.x + clip.width);
    const Vec2 firstTexel = texels.At({startX + 0.5f, centre});
    Pixel* row = &picture.At(0, y);
    for (int x = startX; x < endX; ++x) {
      const Channels texel = sampler.At(firstTexel + texels.perX * static_cast<float>(x - startX));
      const Channels tint = evenTint ? firstTint : weights(tints.At({x + 0.5f, centre}));
      Blend(row[x], (texel * tint + kOne / 2) >> 8);
    }
  }
}

void DrawRows(const Frame& frame, std::span<const Frame::Batch> batches, const Bitmap& soFar, Bitmap& picture, int top,
              int bottom) {
  for (const Frame::Batch& batch : batches) {
    PixelRect clip = batch.clip;
    clip.y = std::max(top, batch.clip.y);
    clip.height = std::min(bottom, batch.clip.y + batch.clip.height) - clip.y;
    if (clip.IsEmpty()) continue;
    const Bitmap& texture = batch.texture ? batch.texture->bitmap : soFar;
    for (int index = batch.firstIndex; index < batch.firstIndex + batch.indexCount; index += 3) {
      const auto corner = [&](int which) { return frame.corners[batch.firstCorner + frame.indices[index + which]]; };
      DrawTriangle(picture, texture, clip, {corner(0), corner(1), corner(2)});
    }
  }
}

// Each thread has rows of its own, so the picture is the same however many there are.
void DrawInBands(const Frame& frame, std::span<const Frame::Batch> batches, const Bitmap& soFar, Bitmap& picture) {
  constexpr int kMostBands = 8;
  const int bands = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostBands);
  std::vector<std::jthread> threads;
  for (int band = 0; band < bands; ++band) {
    const int top = frame.height * band / bands, bottom = frame.height * (band + 1) / bands;
    threads.emplace_back([&, top, bottom] { DrawRows(frame, batches, soFar, picture, top, bottom); });
  }
}

}  // namespace

void Rasterize(const Frame& frame, Bitmap& picture) {
  if (picture.Width() != frame.width || picture.Height() != frame.height) picture = Bitmap(frame.width, frame.height);
  picture.Fill(frame.background);
  const auto warp = std::ranges::find(frame.batches, nullptr, &Frame::Batch::texture);
  DrawInBands(frame, {frame.batches.begin(), warp}, {}, picture);
  if (warp != frame.batches.end()) DrawInBands(frame, {warp, frame.batches.end()}, Bitmap(picture), picture);
}

}  // namespace Engine
