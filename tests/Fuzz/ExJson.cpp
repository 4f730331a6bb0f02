// Any text through the lenient JSON parser of the game's own data, and what it gives back through the printer.

#include "Game/Foundation/Json/ExJSON.h"

#include <algorithm>

#include "Target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  bool success = false;
  const JSONObject::Ptr value = ExJSON::JsonDecode(Fuzz::Text(data, size), success);
  if (!success || !value) return 0;
  const std::optional<std::string> printed = ExJSON::JsonEncode(value);
  if (!printed) return 0;
  // The printed form is strict JSON and reads back. Reading it back loses only what printing had to change: a byte
  // that is not UTF-8 prints as a replacement character, which can make two names one, and a negative zero prints as
  // the integer "-0". From there on printing and reading change nothing.
  bool again = false;
  const std::optional<std::string> reprinted = ExJSON::JsonEncode(ExJSON::JsonDecode(*printed, again));
  Fuzz::Require(again && reprinted, "the printed form reads back");
  const std::string_view input = Fuzz::Text(data, size);
  const bool isPlain = std::ranges::none_of(input, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  if (isPlain && printed->find("-0") == std::string::npos) {
    Fuzz::Require(reprinted == printed, "the printed form prints the same");
  }
  bool third = false;
  Fuzz::Require(ExJSON::JsonEncode(ExJSON::JsonDecode(*reprinted, third)) == reprinted && third, "printing is stable");
  return 0;
}
