#pragma once

#include <array>
#include <bitset>

/// What the game needs of a TCF 2 consent string: the purposes and the vendors that have consent.
class TCString {
 public:
  static constexpr int kPurposeCount = 24;
  static constexpr int kVendorIdBits = 16;

  bool HasPurposeConsent(int purposeId) const {
    return purposeId >= 1 && purposeId <= kPurposeCount && PurposeConsents[purposeId];
  }
  bool HasVendorConsent(int vendorId) const { return IsVendorId(vendorId) && _vendorConsented[vendorId]; }
  void AddVendor(int id) {
    if (IsVendorId(id)) _vendorConsented[id] = true;
  }

  bool operator==(const TCString&) const = default;

  /// By purpose; the first is not used.
  std::array<bool, kPurposeCount + 1> PurposeConsents{};

 private:
  static bool IsVendorId(int id) { return id >= 0 && id < 1 << kVendorIdBits; }

  std::bitset<1 << kVendorIdBits> _vendorConsented;
};
