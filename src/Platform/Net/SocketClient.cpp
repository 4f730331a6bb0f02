/*
 * Keeps a Socket.IO session going over a series of WebSocket connections. Each attempt is a Link:
 * on the socket's thread it decodes packets, answers greetings and pings and renews the deadline,
 * and it posts the rest to the client on the main thread. There Join opens the session, Dispatch
 * runs the event handlers, and Retry drops the link and schedules the next attempt. While open_ is
 * true, link_ is set.
 */
#include "Platform/Net/SocketClient.h"

#include <algorithm>
#include <array>

#include "Engine/Core/Completions.h"
#include "Engine/Core/Log.h"
#include "Engine/Time/Task.h"
#include "Platform/Net/WebSocket.h"

namespace Platform {
namespace {

// Counted from the start of an attempt, so name lookup, TLS, the handshake and joining share these
// 20 seconds.
constexpr std::chrono::seconds kTimeToJoin{20};
/// Seconds before each retry; the last goes on for ever.
constexpr std::array kBackOff = {1.f, 2.f, 4.f, 8.f, SocketClient::kLongestBackOff};
constexpr size_t kLongestLoggedName = 60;

std::string TargetOf(const WebSocketAddress& address, const FormFields& query) {
  FormFields fields = {{"EIO", "4"}, {"transport", "websocket"}};
  fields.insert(fields.end(), query.begin(), query.end());
  return (address.path.size() > 1 ? address.path : "/socket.io/") + '?' + EncodeForm(fields);
}

}  // namespace

/// One attempt, and the connection that comes of it. It keeps the link alive from the socket's thread and posts the
/// rest to the client; what is still in the post when it is destroyed is dropped.
class SocketClient::Link : public Engine::Tracked {
 public:
  explicit Link(SocketClient& client)
      : client_(client),
        socket_({
            .address = *client.address_,
            .target = TargetOf(*client.address_, client.query_()),
            .longestMessage = Packet::kLargestSize + 1,  // enough for the decoder to see that it is too long
            .deadline = kTimeToJoin,
            .onMessage = [this](std::string_view message) { Receive(Packet::Decode(message)); },
            .onClosed = [this](std::string reason) { Post([this, reason] { client_.Retry(reason); }); },
        }) {
    // Opened in the body, once every member is ready, because callbacks may come from the other
    // thread at once.
    socket_.Open();
  }

  bool Send(std::string_view packet) { return socket_.Send(std::string(packet)); }

 private:
  void Receive(Packet::Any packet) {
    joined_ |= std::holds_alternative<Packet::Joined>(packet);
    // Until the server lets us in, no packet extends the first deadline, so a server that merely
    // pings cannot hold an attempt open. Afterwards every packet renews it, even an invalid one.
    if (joined_) socket_.SetDeadline(longestSilence_);

    if (std::holds_alternative<Packet::Ping>(packet)) {
      Send(Packet::kPong);
    } else if (const auto* open = std::get_if<Packet::Open>(&packet); open && !joined_) {
      longestSilence_ = open->longestSilence;
      Send(Packet::kJoin);
    } else {
      Post([this, packet = std::move(packet)] { client_.Receive(packet); });
    }
  }

  void Post(std::function<void()> action) const { Engine::Completions::Post(life_, std::move(action)); }

  SocketClient& client_;
  const Engine::Lifetime life_{this};
  std::chrono::milliseconds longestSilence_ = kTimeToJoin;
  bool joined_ = false;
  WebSocket socket_;  // last, so that its thread ends before the rest goes
};

SocketClient::SocketClient(std::string url, std::function<FormFields()> query)
    : address_(WebSocketAddress::Parse(url)), query_(std::move(query)) {}

SocketClient::~SocketClient() {
  if (open_) link_->Send(Packet::kLeave);
}

void SocketClient::Open() {
  if (address_) return Attempt();
  Engine::Completions::Post(this, [this] { Failed.Raise("the address is not of the form ws[s]://host[:port]"); });
}

void SocketClient::On(std::string_view event, Handler handler) { handlers_[std::string(event)] = std::move(handler); }

bool SocketClient::Emit(std::string_view event, const Engine::Value& argument) {
  return open_ && link_->Send(Packet::EncodeEvent(event, argument));
}

void SocketClient::Attempt() { link_ = std::make_unique<Link>(*this); }

void SocketClient::Receive(const Packet::Any& packet) {
  if (const auto* invalid = std::get_if<Packet::Invalid>(&packet)) {
    Engine::Log::Warning("Dropped from the server: " + invalid->reason);
  } else if (std::holds_alternative<Packet::Dismissed>(packet)) {
    Retry("the server sent us away");
  } else if (const auto* joined = std::get_if<Packet::Joined>(&packet); joined && !open_) {
    Join(joined->id);
  } else if (const auto* event = std::get_if<Packet::Event>(&packet); event && open_) {
    Dispatch(*event);
  } else {
    Engine::Log::Warning("Dropped from the server: a packet out of turn");
  }
}

// A listener may destroy the client, so each step after a raise first asks whether it is still there.

void SocketClient::Join(const std::string& id) {
  const Engine::Lifetime life = this;
  id_ = id;
  open_ = true;
  // The count goes back to zero only here, so a server that accepts connections without letting us
  // in still meets growing waits.
  if (std::exchange(retries_, 0) > 0) Reconnected.Raise();
  if (life.IsAlive()) Connected.Raise();
}

void SocketClient::Dispatch(const Packet::Event& event) {
  const auto found = handlers_.find(event.name);
  if (found == handlers_.end()) {
    // The name comes from the server. Encoding keeps line breaks and control characters out of the
    // log, and 60 bytes become at most 180 characters.
    const std::string name = PercentEncode(event.name.substr(0, kLongestLoggedName));
    return Engine::Log::Warning("Dropped from the server: the unknown event " + name);
  }
  // A copy, because the handler may replace itself through On or destroy the client while it runs.
  const Handler handler = found->second;
  handler(event.argument);
}

void SocketClient::Retry(const std::string& reason) {
  const Engine::Lifetime life = this;
  const bool wasOpen = std::exchange(open_, false);
  const size_t earlierRetries = retries_++;
  // This also drops what the link still had in the post, so one broken connection does not cause
  // two retries.
  link_.reset();

  // Scheduled before any event is raised, as a listener may destroy the client. The seventh
  // failure in a row has earlierRetries at 6, so min picks index 4 and the wait is 15 seconds.
  Engine::DelayedCall(this, kBackOff[std::min(earlierRetries, kBackOff.size() - 1)], [this] {
    Attempt();
    ReconnectAttempt.Raise();
  }).InRealTime();

  // Losing an open connection raises Failed, Disconnected and Reconnecting. If the first retry
  // then fails, Failed, ReconnectFailed and Reconnecting follow.
  Failed.Raise(reason);
  if (life.IsAlive() && wasOpen) Disconnected.Raise();
  if (life.IsAlive() && earlierRetries > 0) ReconnectFailed.Raise();
  if (life.IsAlive()) Reconnecting.Raise();
}

}  // namespace Platform
