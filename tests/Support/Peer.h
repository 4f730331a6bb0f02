#pragma once

#include <string>
#include <string_view>

#include <sys/types.h>

#include "Engine/Core/Value.h"

/// A handle to the test server of `tests/peers`, for unit tests and playtest alike. All that it knows is in its folder,
/// so any process can use it. Failures throw.
class Peer {
 public:
  explicit Peer(std::string folder) : folder_(std::move(folder)) {}

  /// Starts it on a free loopback port, or on the one it had before, and waits until it listens. It ends with `owner`.
  /// With a host name it speaks TLS, under a new certificate for that name.
  pid_t Start(pid_t owner, const std::string& tlsName = "") const;
  void Kill() const;
  /// Leaves its connections open and answers nothing, until it is killed.
  void Hang() const;

  /// Runs a command of docs/online.md, such as "received cs_ad_log", and returns its result.
  Engine::Value Ask(std::string_view command) const;

  /// Such as "ws://127.0.0.1:4000".
  std::string Url(std::string_view scheme = "ws", std::string_view host = "127.0.0.1") const;
  std::string CertificateFile() const { return folder_ + "/certificate.pem"; }

 private:
  int Recall(const std::string& name) const;
  int Connect() const;

  std::string folder_;
};
