#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace Engine {

/// A set of unordered pairs of numbers above 0, in one flat table that is refilled without allocating.
class PairSet {
 public:
  /// Empties the set and makes room for that many pairs.
  void Reset(size_t count) { slots_.assign(std::bit_ceil(2 * count + 1), kFree); }

  void Insert(uint32_t a, uint32_t b) { slots_[SlotFor(Key(a, b))] = Key(a, b); }
  bool Contains(uint32_t a, uint32_t b) const { return slots_[SlotFor(Key(a, b))] != kFree; }
  /// Asks for the slot where the pair's search begins, ahead of an `Insert` or `Contains`.
  void Prefetch(uint32_t a, uint32_t b) const { __builtin_prefetch(&slots_[HomeOf(Key(a, b))]); }

 private:
  static constexpr uint64_t kFree = 0;

  static uint64_t Key(uint32_t a, uint32_t b) { return uint64_t{std::min(a, b)} << 32 | std::max(a, b); }

  size_t HomeOf(uint64_t key) const {
    constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    return (key * kGoldenRatio >> 40) & (slots_.size() - 1);
  }

  /// The slot that holds the key, or else the free one where it belongs.
  size_t SlotFor(uint64_t key) const {
    const size_t mask = slots_.size() - 1;
    size_t slot = HomeOf(key);
    while (slots_[slot] != kFree && slots_[slot] != key) slot = (slot + 1) & mask;
    return slot;
  }

  std::vector<uint64_t> slots_{kFree};
};

}  // namespace Engine
