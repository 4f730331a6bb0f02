/*
 * Writes a tree of JSONObject values as JSON text made of ASCII characters. Printer walks the tree
 * and appends to one buffer, and it clears its success flag at a value that JSON cannot hold or at
 * too deep a nesting. The text is handed out if the flag is still set at the end, so a caller gets
 * the whole text or nothing.
 */
#include <fmt/format.h>

#include "Engine/Render/Font.h"
#include "Game/Foundation/Json/ExJSON.h"

namespace ExJSON {
namespace {

constexpr size_t BUILDER_CAPACITY = 2000;

class Printer {
 public:
  Printer() { text_.reserve(BUILDER_CAPACITY); }

  // Moves the buffer out, so it can be called on a temporary or moved Printer, for one print.
  std::optional<std::string> Print(const JSONObject* value) && {
    PrintValue(value, 0);
    return success_ ? std::optional(std::move(text_)) : std::nullopt;
  }

 private:
  void PrintValue(const JSONObject* value, int depth) {
    using enum JSONObject::TYPE;
    if (value == nullptr) {
      text_ += "null";
      return;
    }
    switch (value->GetType()) {
      case OBJECT:
        PrintMembers('{', value->ToDictionary(), '}', depth);
        break;
      case LIST:
        PrintMembers('[', value->ToList(), ']', depth);
        break;
      case STRING:
        PrintString(value->ToText());
        break;
      case DOUBLE:
        // JSON has no spelling for infinity or NaN, so one such number fails the whole text.
        success_ &= std::isfinite(value->ToDouble());
        text_ += fmt::to_string(value->ToDouble());
        break;
      case LONG:
        text_ += fmt::to_string(value->ToLong());
        break;
      case BOOL:
        text_ += fmt::to_string(value->ToBool());
        break;
      // Null is written for a null pointer. An object that carries this type is refused.
      case NULL_:
        success_ = false;
        break;
    }
  }

  template <class Members>
  void PrintMembers(char opening, const Members& members, char closing, int depth) {
    // The same limit as in the decoder, so nesting that passes here can also be read back.
    success_ &= depth < kMaxDepth;
    text_ += opening;
    for (size_t i = 0; i < members.size() && success_; ++i) {
      if (i > 0) text_ += ", ";
      PrintMember(members[i], depth + 1);
    }
    text_ += closing;
  }

  void PrintMember(const JSONObject::Ptr& item, int depth) { PrintValue(item.get(), depth); }

  void PrintMember(const JSONObject::Dictionary::value_type& entry, int depth) {
    PrintString(entry.first);
    text_ += ':';
    PrintValue(entry.second.get(), depth);
  }

  void PrintString(std::string_view text) {
    text_ += '"';
    for (const char32_t code : Engine::DecodeUtf8(text)) PrintCharacter(code);
    text_ += '"';
  }

  void PrintCharacter(char32_t code) {
    // The slash is not in the list and goes out bare, although the decoder also accepts it
    // escaped.
    constexpr std::u32string_view kEscaped = U"\"\\\b\f\n\r\t";
    constexpr std::string_view kEscapes = "\"\\bfnrt";
    if (const size_t known = kEscaped.find(code); known != std::u32string_view::npos) {
      text_ += {'\\', kEscapes[known]};
    } else if (code >= ' ' && code <= '~') {
      text_ += static_cast<char>(code);
    } else if (code < 0x10000) {
      PrintCodeUnit(code);
    } else {  // as a surrogate pair
      PrintCodeUnit(0xD800 + ((code - 0x10000) >> 10));
      PrintCodeUnit(0xDC00 + (code & 0x3FF));
    }
  }

  void PrintCodeUnit(uint32_t unit) { text_ += fmt::format("\\u{:04x}", unit); }

  std::string text_;
  bool success_ = true;
};

}  // namespace

std::optional<std::string> JsonEncode(const JSONObject& value) { return Printer().Print(&value); }

std::optional<std::string> JsonEncode(const JSONObject::Ptr& value) { return Printer().Print(value.get()); }

}  // namespace ExJSON
