#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Net/Url.h"

namespace Platform {

/// One WebSocket connection, run on a thread of its own. A secure one checks the certificate against the system's
/// authorities, and the host name against the certificate.
class WebSocket {
 public:
  struct Options {
    WebSocketAddress address;
    /// The path and query to ask for.
    std::string target;
    /// Only this many bytes of a message are kept.
    size_t longestMessage = 0;
    /// The first deadline, counted from `Open`.
    std::chrono::milliseconds deadline{};
    // Both are called on the connection's thread, and never once the destructor has returned.
    std::function<void(std::string_view message)> onMessage;
    std::function<void(std::string reason)> onClosed;
  };

  explicit WebSocket(Options options);
  /// Hands the system what can still be sent at once. It never waits for the other side.
  ~WebSocket();

  void Open();

  // Any thread may call these.
  /// Returns false when the connection is known to be over.
  bool Send(std::string message);
  /// The connection closes after that long, unless this is called again.
  void SetDeadline(std::chrono::milliseconds fromNow);

 private:
  class Connection;

  std::unique_ptr<Connection> connection_;
};

}  // namespace Platform
