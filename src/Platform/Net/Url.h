#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

/// The named values of a query or a form, in the order in which they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Leaves only letters, digits and "-._~" as they are, so the result is safe as a path segment or a query value.
std::string PercentEncode(std::string_view text);
/// "a=1&b=2", with names and values percent-encoded.
std::string EncodeForm(const FormFields& fields);

/// The pieces of a "ws://" or "wss://" address.
struct WebSocketAddress {
  /// Nothing for any other scheme, and for an address with a user name, a query or a blank in it.
  static std::optional<WebSocketAddress> Parse(std::string_view url);

  bool secure = false;
  /// Host and port as they were written.
  std::string authority;
  std::string host;
  std::string port;
  /// Empty, or starts with "/".
  std::string path;
};

}  // namespace Platform
