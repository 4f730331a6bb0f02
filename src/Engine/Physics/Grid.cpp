#include "Engine/Physics/Grid.h"

#include <numeric>

namespace Engine {

// A counting sort: count each cell's entries, sum the counts up to find where each cell ends, then fill backwards.
void Grid::Fill(std::span<const Shape> shapes) {
  starts_.fill(0);
  for (const Shape& shape : shapes) BlockOf(shape.bounds).ForEachCell([&](int x, int y) { ++starts_[y * kSide + x]; });
  std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());

  entries_.resize(starts_.back());
  for (int i = static_cast<int>(shapes.size()) - 1; i >= 0; --i) {
    const Block block = BlockOf(shapes[i].bounds);
    block.ForEachCell([&](int x, int y) {
      entries_[--starts_[y * kSide + x]] = {shapes[i].bounds, i, x == block.left, y == block.bottom};
    });
  }
}

}  // namespace Engine
