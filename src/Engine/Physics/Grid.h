#pragma once

#include <array>
#include <span>
#include <vector>

#include "Engine/Physics/Shape.h"

namespace Engine {

/// Finds which of many shapes lie near a rectangle. Its cells are a unit wide and lie about the origin; the outermost
/// ones take in everything beyond.
class Grid {
 public:
  void Fill(std::span<const Shape> shapes);

  /// Calls `visit` once with the index of each shape whose bounds overlap `area`.
  template <class Visit>
  void ForEachNear(const Bounds& area, Visit visit) const {
    const Block block = BlockOf(area);
    block.ForEachCell([&](int x, int y) {
      const int cell = y * kSide + x;
      for (int i = starts_[cell]; i < starts_[cell + 1]; ++i) {
        const Entry& entry = entries_[i];
        // Two rectangles can share several cells. The lowest, leftmost of them speaks for all.
        const bool speaks = (x == block.left || entry.isLeftmost) && (y == block.bottom || entry.isLowest);
        if (speaks && entry.bounds.Overlaps(area)) visit(entry.shape);
      }
    });
  }

 private:
  static constexpr int kSide = 32;

  /// A rectangle of cells, edges included.
  struct Block {
    template <class Visit>
    void ForEachCell(Visit visit) const {
      for (int y = bottom; y <= top; ++y) {
        for (int x = left; x <= right; ++x) visit(x, y);
      }
    }

    int left, bottom, right, top;
  };

  struct Entry {
    Bounds bounds;
    int shape;
    bool isLeftmost, isLowest;
  };

  /// In this order the comparisons also send a coordinate that is not a number to the first cell.
  static int CellOf(float at) { return static_cast<int>(std::min(std::max(0.0f, at + kSide / 2.0f), kSide - 1.0f)); }
  static Block BlockOf(const Bounds& b) { return {CellOf(b.min.x), CellOf(b.min.y), CellOf(b.max.x), CellOf(b.max.y)}; }

  /// The entries of cell `c` are those from `starts_[c]` up to `starts_[c + 1]`.
  std::array<int, kSide * kSide + 1> starts_{};
  std::vector<Entry> entries_;
};

}  // namespace Engine
