#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Value.h"
#include "Platform/Net/Packet.h"
#include "Platform/Net/Url.h"

namespace Platform {

/// A Socket.IO client over WebSocket that reconnects for as long as it exists. It is used on the main thread, and all
/// that it raises comes there at the start of a frame. Pings are answered even while no frames run.
class SocketClient : public Engine::Tracked {
 public:
  using Handler = std::function<void(const Engine::Value& argument)>;

  /// Seconds before the fifth retry and every later one.
  static constexpr float kLongestBackOff = 15;

  /// `url` is "ws://host[:port][/path]" or "wss://...". `query` is asked afresh for every attempt.
  SocketClient(std::string url, std::function<FormFields()> query);
  ~SocketClient() override;

  /// An unusable address raises `Failed` once, and that is all.
  void Open();
  bool IsOpen() const { return open_; }
  /// What the server called the latest connection.
  const std::string& Id() const { return id_; }

  /// Sets the one handler of an event. An event without one is dropped with a warning.
  void On(std::string_view event, Handler handler);
  /// Returns false, having sent nothing, when the connection is down.
  bool Emit(std::string_view event, const Engine::Value& argument);

  // The events of a Socket.IO client, under the names that such clients give them in quotes.
  /// "connect", also after a reconnection.
  Engine::Event<> Connected;
  /// "disconnect": an open connection has broken.
  Engine::Event<> Disconnected;
  /// "error": an attempt has failed or the connection has broken, for that reason.
  Engine::Event<std::string> Failed;
  /// "reconnecting": the wait before a retry begins.
  Engine::Event<> Reconnecting;
  /// "reconnect_attempt": a retry begins.
  Engine::Event<> ReconnectAttempt;
  /// "reconnect_failed": a retry has failed.
  Engine::Event<> ReconnectFailed;
  /// "reconnect": a retry has succeeded, just before "connect".
  Engine::Event<> Reconnected;

 private:
  class Link;

  void Attempt();
  void Receive(const Packet::Any& packet);
  void Join(const std::string& id);
  void Dispatch(const Packet::Event& event);
  void Retry(const std::string& reason);

  const std::optional<WebSocketAddress> address_;
  const std::function<FormFields()> query_;
  std::map<std::string, Handler, std::less<>> handlers_;
  std::unique_ptr<Link> link_;
  std::string id_;
  bool open_ = false;
  int retries_ = 0;
};

}  // namespace Platform
