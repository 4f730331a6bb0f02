/*
 * Decodes a TCF consent string into the purposes and vendors that have consent. Parse turns the
 * first segment into bytes, and one BitReader then passes through ReadPurposes and ReadVendors,
 * which must run in this order because fields have no markers and are found only by the widths
 * read before them. Any fault in the text ends in an exception, which Parse turns into a result
 * without consents.
 */
#include "Game/Ads/Consent/TCStringParser.h"

#include <stdexcept>

namespace TCStringParser {
namespace {

/// Reads bits, most significant first. Throws `std::out_of_range` past the last byte.
class BitReader {
 public:
  explicit BitReader(std::vector<uint8_t> data) : _data(std::move(data)) {}

  bool ReadBool() {
    const size_t bit = _bitPos++;
    // Bit 10, for example, lies in byte 1 and is shifted down by 5.
    return (_data.at(bit / 8) >> (7 - bit % 8) & 1) != 0;
  }
  uint64_t ReadBits(int count) {
    uint64_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 1 | ReadBool();
    return value;
  }
  int ReadInt(int bitCount) { return static_cast<int>(ReadBits(bitCount)); }
  /// Passes over a code of two letters.
  void ReadString6x2(int totalBits) { _bitPos += totalBits; }

 private:
  std::vector<uint8_t> _data;
  size_t _bitPos = 0;
};

void ReadPurposes(BitReader& reader, TCString& tcf) {
  // Values are dropped, but every width counts: these fields and the two steps after them take 152
  // bits, which is where the purposes begin.
  for (int width : {6, 36, 36, 12, 12, 6}) reader.ReadBits(width);  // version, two dates, CMP id and version, screen
  reader.ReadString6x2(12);                                         // language
  for (int width : {12, 6, 1, 1, 12}) reader.ReadBits(width);  // list and policy versions, two flags, special features
  for (int purpose = 1; purpose <= TCString::kPurposeCount; ++purpose) tcf.PurposeConsents[purpose] = reader.ReadBool();
  for (int width : {24, 1}) reader.ReadBits(width);  // legitimate interests, purpose one treatment
  reader.ReadString6x2(12);                          // the publisher's country
}

void ReadVendorRanges(BitReader& reader, TCString& tcf) {
  for (int entriesLeft = reader.ReadInt(12); entriesLeft > 0; --entriesLeft) {
    const bool isRange = reader.ReadBool();
    const int start = reader.ReadInt(TCString::kVendorIdBits);
    // A single vendor is treated as a range of one. A set bit followed by 10 and 12 adds vendors
    // 10, 11 and 12; an end below the start adds none.
    const int end = isRange ? reader.ReadInt(TCString::kVendorIdBits) : start;
    for (int id = start; id <= end; ++id) tcf.AddVendor(id);
  }
}

void ReadVendors(BitReader& reader, TCString& tcf) {
  const int maxVendorId = reader.ReadInt(TCString::kVendorIdBits);
  // The highest vendor id matters only to the bit field below, which has one bit for each id from
  // 1 up to it, but it has to be read in both encodings to reach this flag.
  if (const bool isRangeEncoding = reader.ReadBool(); isRangeEncoding) return ReadVendorRanges(reader, tcf);
  for (int id = 1; id <= maxVendorId; ++id) {
    if (reader.ReadBool()) tcf.AddVendor(id);
  }
}

}  // namespace

TCString Parse(std::string_view tcString) {
  try {
    // Later segments follow a dot and are left out; without a dot, find gives npos and the whole
    // text is taken.
    BitReader reader(Base64UrlDecode(tcString.substr(0, tcString.find('.'))));
    TCString tcf;
    ReadPurposes(reader, tcf);
    ReadVendors(reader, tcf);
    return tcf;
  } catch (const std::logic_error&) {
    return {};
  }
}

std::vector<uint8_t> Base64UrlDecode(std::string_view input) {
  // The standard alphabet's last two digits, and its padding, are taken too.
  constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (int padding = 0; padding < 2 && input.ends_with('='); ++padding) input.remove_suffix(1);
  // A lone last letter carries 6 bits, too few for a byte.
  if (input.size() % 4 == 1) throw std::invalid_argument("Not a length of base64url");

  std::vector<uint8_t> bytes;
  uint32_t bits = 0;
  int bitCount = 0;
  for (const char letter : input) {
    const size_t digit = kDigits.find(letter == '-' ? '+' : letter == '_' ? '/' : letter);
    if (digit == kDigits.npos) throw std::invalid_argument("Not a letter of base64url");
    // Bits already written out move up and fall off the top, which is harmless as only the low
    // ones are used again.
    bits = bits << 6 | static_cast<uint32_t>(digit);
    bitCount += 6;
    if (bitCount < 8) continue;
    bitCount -= 8;
    // "TWE" holds 18 bits: the second letter completes 0x4D and leaves 4 bits, the third completes
    // 0x61 and leaves 2, which are dropped at the end.
    bytes.push_back(static_cast<uint8_t>(bits >> bitCount));
  }
  return bytes;
}

bool HasAdPurposes(const TCString& tcf) {
  return tcf.HasPurposeConsent(PurposeStoreAccess) && tcf.HasPurposeConsent(PurposePersonalisedAds);
}

bool AllowsPersonalisedAds(const TCString& tcf, int vendorId) {
  // A vendor's own consent is not enough without both ad purposes, nor the purposes without the
  // vendor.
  return HasAdPurposes(tcf) && tcf.HasVendorConsent(vendorId);
}

}  // namespace TCStringParser
