#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The names of an `enum class`, read from the compiler, so that no enum needs a table of its own.
// Only enumerators from -1 to 62 have names here.
namespace Engine {
namespace Detail {

inline constexpr int kFirstNamedValue = -1;
inline constexpr int kNamedValues = 64;

template <auto Enumerator>
constexpr std::string_view EnumeratorName() {
  // The signature holds "Enumerator = Scope::Name", or "Enumerator = (Scope)7" for a value without a name.
  constexpr std::string_view kMarker = "Enumerator = ";
  std::string_view name = __PRETTY_FUNCTION__;
  name.remove_prefix(name.find(kMarker) + kMarker.size());
  name = name.substr(0, name.find_first_of(";]"));
  name.remove_prefix(name.find_last_of(":)") + 1);
  const bool isNumber = name[0] == '-' || (name[0] >= '0' && name[0] <= '9');
  return isNumber ? std::string_view() : name;
}

template <class Enum, int... Index>
constexpr std::array<std::string_view, kNamedValues> EnumeratorNames(std::integer_sequence<int, Index...>) {
  return {EnumeratorName<static_cast<Enum>(Index + kFirstNamedValue)>()...};
}

template <class Enum>
inline constexpr auto kEnumeratorNames = EnumeratorNames<Enum>(std::make_integer_sequence<int, kNamedValues>());

}  // namespace Detail

/// The enumerator's name; empty for a value that has none.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
  const long long index = static_cast<long long>(value) - Detail::kFirstNamedValue;
  return index >= 0 && index < Detail::kNamedValues ? Detail::kEnumeratorNames<Enum>[index] : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
  for (int index = 0; index < Detail::kNamedValues && !name.empty(); ++index) {
    if (Detail::kEnumeratorNames<Enum>[index] == name) return static_cast<Enum>(index + Detail::kFirstNamedValue);
  }
  return std::nullopt;
}

}  // namespace Engine
