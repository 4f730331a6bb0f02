#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Render/Screen.h"

namespace Engine {

/// A colour in bytes, already multiplied by its alpha. Filtering such colours leaves no dark fringe at an edge, and one
/// with no alpha adds light, so ordinary and additive drawing share a batch.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel From(Color color);
  Pixel Greyed() const;
  bool operator==(const Pixel&) const = default;
};

/// Hands out memory that is already zeroed, the value of a blank pixel, and leaves it as it is when asked for blank
/// pixels. A page of the atlas is 64 MB: the system maps a buffer that large zeroed, and clearing it again would touch
/// every byte of it before the first picture is pasted in.
template <typename T>
struct ZeroedAllocator {
  using value_type = T;

  ZeroedAllocator() = default;
  template <typename U>
  ZeroedAllocator(const ZeroedAllocator<U>&) {}  // NOLINT(google-explicit-constructor): allocators convert freely

  T* allocate(size_t count) {
    if (void* memory = std::calloc(count, sizeof(T))) return static_cast<T*>(memory);
    throw std::bad_alloc();
  }
  void deallocate(T* memory, size_t) { std::free(memory); }
  /// A blank pixel is all zeros, which the memory holds already.
  template <typename U>
  void construct(U*) {}
  template <typename U, typename... Args>
  void construct(U* place, Args&&... args) {
    ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
  }

  template <typename U>
  bool operator==(const ZeroedAllocator<U>&) const {
    return true;
  }
};

/// Pixels in memory, row by row from the top.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  /// The longest side of a picture that `Decode` reads.
  static constexpr int kLongestSide = 4096;

  /// Reads a PNG or JPEG file's bytes. Anything else, and a picture whose header gives a side longer than
  /// `longestSide` (or than `kLongestSide`), gives nothing, and the pixels of such a picture are never decoded.
  static std::optional<Bitmap> Decode(std::string_view bytes, int longestSide = kLongestSide);
  static std::optional<Bitmap> FromSvg(std::string_view text);
  /// For an opaque bitmap. Throws when the file cannot be written.
  void SavePng(const std::string& path) const;
  /// As `SavePng`, at a quality from 0 to 100: a tenth of the size, for a photograph of many pictures.
  void SaveJpeg(const std::string& path, int quality) const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  Pixel& At(int x, int y) { return pixels_[y * width_ + x]; }
  const Pixel& At(int x, int y) const { return pixels_[y * width_ + x]; }

  void Fill(Pixel pixel);
  /// `other` must fit.
  void Paste(const Bitmap& other, int x, int y);
  /// A copy with its outermost pixels repeated `margin` wide all round, so that filtering never reads past its edge.
  Bitmap WithMargin(int margin) const;
  /// For a bitmap made `2 * margin` wider and taller than a picture: pastes rows of the picture, from its row `top`, in
  /// their place inside the margin, and repeats their outermost pixels into the margin beside them, and above or below
  /// them when they are the picture's first or last rows. The rows must be as wide as the picture.
  void PasteWithMargin(const Bitmap& rows, int top, int margin);
  /// Each new pixel is the average of those that it covers.
  Bitmap Resized(int width, int height) const;
  void MakeGrey();

  bool operator==(const Bitmap&) const = default;

 private:
  int width_ = 0, height_ = 0;
  // Sized once, when made: growing again after shrinking would leave old pixels where blank ones belong.
  std::vector<Pixel, ZeroedAllocator<Pixel>> pixels_;
};

}  // namespace Engine
