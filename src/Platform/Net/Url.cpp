/*
 * Percent-encodes text for queries and forms, and splits a WebSocket address into the pieces that
 * a connection needs. It keeps no state, and a refused address gives an empty optional.
 */
#include "Platform/Net/Url.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Strings.h"

namespace Platform {
namespace {

constexpr int kHighestPort = 65535;

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

bool FitsAnAddress(char c) { return IsUnreserved(c) || std::string_view(":/[]%").find(c) != std::string_view::npos; }

}  // namespace

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    if (IsUnreserved(c)) {
      encoded += c;
    } else {
      // Works byte by byte, so a space becomes %20 and a two-byte UTF-8 letter becomes two
      // escapes. The cast keeps bytes above 127 from turning negative where char is signed.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

std::string EncodeForm(const FormFields& fields) {
  std::string form;
  for (const auto& [name, value] : fields) {
    // Even an empty field adds "=", so the form is empty only before the first one.
    if (!form.empty()) form += '&';
    form += PercentEncode(name) + '=' + PercentEncode(value);
  }
  return form;
}

std::optional<WebSocketAddress> WebSocketAddress::Parse(std::string_view url) {
  WebSocketAddress address{.secure = url.starts_with("wss://")};
  if ((!address.secure && !url.starts_with("ws://")) || !std::ranges::all_of(url, FitsAnAddress)) return std::nullopt;

  const std::string_view rest = url.substr(url.find("//") + 2);
  std::string_view host = rest.substr(0, rest.find('/'));
  address.authority = host;
  address.path = rest.substr(host.size());

  address.port = address.secure ? "443" : "80";
  // In "[::1]" the last colon belongs to the host, which the closing bracket shows; "[::1]:8443"
  // does end in a port.
  if (const size_t colon = host.rfind(':'); colon != host.npos && !host.ends_with(']')) {
    address.port = host.substr(colon + 1);
    host = host.substr(0, colon);
  }
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  address.host = host;

  // A port that is not a number reads as 0 and fails the range check below.
  const int64_t port = Engine::ParseInteger(address.port).value_or(0);
  if (host.empty() || port < 1 || port > kHighestPort) return std::nullopt;
  return address;
}

}  // namespace Platform
