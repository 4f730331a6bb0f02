/*
 * Runs one WebSocket connection on its own thread with Asio and Beast. Opening goes step by step
 * through Lookup, Connect, Secure, Upgrade and Begin; then a read loop and a write queue run until
 * Close. Send and SetDeadline post their work to io_, so one thread at a time touches the stream,
 * the queue and the timer, and they need no lock. A step that fails ends in Close, which reports a
 * reason at most once.
 */
#include "Platform/Net/WebSocket.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/websocket/stream.hpp>

namespace Platform {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using boost::system::error_code;

constexpr size_t kChunkSize = 16 * 1024;

/// A byte stream with or without TLS. Choosing at run time, behind one handler type, lets Beast and the TLS code be
/// compiled once each.
class Transport {
 public:
  using executor_type = tcp::socket::executor_type;

  explicit Transport(asio::io_context& io) : socket_(io) {}

  tcp::socket& Socket() { return socket_; }

  void StartTls(const std::string& host, std::function<void(error_code)> done) {
    context_.emplace(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(context_->native_handle(), TLS1_2_VERSION);
    context_->set_default_verify_paths();
    // Without this, an OpenSSL client carries on after a certificate that fails the check.
    context_->set_verify_mode(asio::ssl::verify_peer);
    SSL* ssl = tls_.emplace(socket_, *context_).native_handle();

    // A literal IP address is matched against the addresses in the certificate. A host name is
    // matched as a name and is also sent to the server as SNI, which does not allow literal
    // addresses.
    const bool isNumeric = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str()) == 1;
    if (!isNumeric && (SSL_set1_host(ssl, host.c_str()) != 1 || SSL_set_tlsext_host_name(ssl, host.c_str()) != 1)) {
      return done(asio::error::invalid_argument);
    }
    tls_->async_handshake(asio::ssl::stream_base::client, std::move(done));
  }

  // What Beast asks of a stream.
  executor_type get_executor() { return socket_.get_executor(); }

  template <class Buffers, class Handler>
  void async_read_some(const Buffers& buffers, Handler handler) {
    Read(FirstOf<asio::mutable_buffer>(buffers), Erase(std::move(handler)));
  }

  template <class Buffers, class Handler>
  void async_write_some(const Buffers& buffers, Handler handler) {
    Write(FirstOf<asio::const_buffer>(buffers), Erase(std::move(handler)));
  }

  friend void beast_close_socket(Transport& transport) {
    error_code ignored;
    transport.socket_.close(ignored);
  }

  template <class Handler>
  friend void async_teardown(beast::role_type, Transport& transport, Handler handler) {
    beast_close_socket(transport);
    asio::post(transport.get_executor(), beast::bind_front_handler(std::move(handler), error_code()));
  }

 private:
  using Done = std::function<void(error_code, size_t)>;

  // One non-empty buffer is enough: a "some" operation may move less than was asked, and Beast
  // calls again for the rest. That keeps Read and Write free of templates.
  template <class Buffer, class Buffers>
  static Buffer FirstOf(const Buffers& buffers) {
    for (const Buffer buffer : beast::buffers_range_ref(buffers)) {
      if (buffer.size() > 0) return buffer;
    }
    return {};
  }

  // std::function needs something copyable, while Beast's handlers may be move-only, so the
  // handler lives behind a shared pointer.
  template <class Handler>
  static Done Erase(Handler handler) {
    return
        [held = std::make_shared<Handler>(std::move(handler))](error_code error, size_t size) { (*held)(error, size); };
  }

  void Read(asio::mutable_buffer buffer, Done done) {
    tls_ ? tls_->async_read_some(buffer, std::move(done)) : socket_.async_read_some(buffer, std::move(done));
  }

  void Write(asio::const_buffer buffer, Done done) {
    tls_ ? tls_->async_write_some(buffer, std::move(done)) : socket_.async_write_some(buffer, std::move(done));
  }

  tcp::socket socket_;
  std::optional<asio::ssl::context> context_;
  std::optional<asio::ssl::stream<tcp::socket&>> tls_;
};

/// A name lookup that can be walked away from. The system's cannot be interrupted, and Asio's waits for it when it
/// ends.
class Lookup {
 public:
  using Endpoints = tcp::resolver::results_type;
  using Done = std::function<void(error_code, Endpoints)>;

  /// `done` is called on the lookup's own thread, unless this is destroyed first.
  Lookup(const WebSocketAddress& address, Done done) : shared_(std::make_shared<Shared>()) {
    shared_->done = std::move(done);
    // The thread has its own copies and a share of the state, so it may outlive both the Lookup
    // and the connection.
    std::thread([shared = shared_, host = address.host, port = address.port] {
      asio::io_context io;
      error_code error;
      const Endpoints endpoints = tcp::resolver(io).resolve(host, port, tcp::resolver::numeric_service, error);
      const std::scoped_lock lock(shared->mutex);
      // Called under the lock, so ~Lookup waits for a running call and none can follow it. For the
      // same reason `done` must be brief and must not destroy the Lookup, which would deadlock.
      if (shared->done) shared->done(error, endpoints);
    }).detach();
  }

  ~Lookup() {
    const std::scoped_lock lock(shared_->mutex);
    shared_->done = nullptr;
  }

 private:
  struct Shared {
    std::mutex mutex;
    Done done;
  };

  std::shared_ptr<Shared> shared_;
};

}  // namespace

class WebSocket::Connection {
 public:
  explicit Connection(Options options) : options_(std::move(options)) {}

  ~Connection() {
    // The lookup goes first, so that it can no longer post to io_; then the thread is stopped and
    // joined. None of this may run on the connection's own thread, which cannot join itself.
    lookup_.reset();
    io_.stop();
    if (thread_.joinable()) thread_.join();
    leaving_ = true;
    // Work that is ready, such as a message queued just before, now runs on this thread. With
    // leaving_ set, neither callback is made. poll_one never waits, so the loop ends once nothing
    // is ready or Close has run.
    io_.restart();
    while (!over_ && io_.poll_one() > 0) continue;
  }

  void Open() {
    // Posted before the thread starts, because the pending timer is what keeps io_.run() from
    // returning while the lookup is still under way.
    SetDeadline(options_.deadline);
    lookup_.emplace(options_.address, [this](error_code error, Lookup::Endpoints endpoints) {
      Post([this, error, endpoints] { error ? Close(error.message()) : Connect(endpoints); });
    });
    thread_ = std::thread([this] { Run(); });
  }

  bool Send(std::string message) {
    if (over_) return false;
    Post([this, message = std::move(message)] {
      outbox_.push_back(message);
      // The front message stays queued until its write ends, so a size of 1 means that no write is
      // under way; Beast allows one at a time. Messages sent before the handshake is done wait for
      // Begin.
      if (outbox_.size() == 1 && stream_.is_open()) WriteNext();
    });
    return true;
  }

  void SetDeadline(std::chrono::milliseconds fromNow) {
    Post([this, fromNow] {
      // A new expiry cancels the pending wait, whose handler then gets an error and does nothing.
      deadline_.expires_after(fromNow);
      deadline_.async_wait([this](error_code cancelled) {
        if (!cancelled) Close("the server is silent");
      });
    });
  }

 private:
  void Post(std::function<void()> action) { asio::post(io_, std::move(action)); }

  void Run() {
    try {
      io_.run();
    } catch (const std::exception& error) {
      // An exception out of a handler, onMessage included, closes the connection instead of ending
      // the program.
      Close(error.what());
    }
  }

  /// A handler that goes on with `step`, or closes the connection on an error.
  std::function<void(error_code)> Then(void (Connection::*step)()) {
    return [this, step](error_code error) { error ? Close(error.message()) : (this->*step)(); };
  }

  void Connect(const Lookup::Endpoints& endpoints) {
    if (leaving_) return;
    asio::async_connect(stream_.next_layer().Socket(), endpoints,
                        [next = Then(&Connection::Secure)](error_code error, const tcp::endpoint&) { next(error); });
  }

  void Secure() {
    if (leaving_) return;
    error_code ignored;
    stream_.next_layer().Socket().set_option(tcp::no_delay(true), ignored);
    if (!options_.address.secure) return Upgrade();
    stream_.next_layer().StartTls(options_.address.host, Then(&Connection::Upgrade));
  }

  void Upgrade() {
    stream_.read_message_max(0);  // an overlong message is cut short here, and does not end the connection
    stream_.async_handshake(options_.address.authority, options_.target, Then(&Connection::Begin));
  }

  void Begin() {
    ReadNext();
    if (!outbox_.empty()) WriteNext();
  }

  void ReadNext() {
    stream_.async_read_some(asio::buffer(chunk_), [this](error_code error, size_t size) {
      if (error) return Close(error.message());
      if (leaving_) return;
      // inbox_ never grows past longestMessage, so the subtraction cannot wrap. With a limit of 10
      // and 8 bytes held, a read of 5 adds 2, and later reads add nothing until the message is
      // done.
      inbox_.append(chunk_.data(), std::min(size, options_.longestMessage - inbox_.size()));
      if (stream_.is_message_done()) options_.onMessage(std::exchange(inbox_, {}));
      ReadNext();
    });
  }

  void WriteNext() {
    // The buffer points into outbox_, which works because push_back on a deque leaves the existing
    // elements in place.
    stream_.async_write(asio::buffer(outbox_.front()), [this](error_code error, size_t) {
      if (error) return Close(error.message());
      outbox_.pop_front();
      if (!outbox_.empty()) WriteNext();
    });
  }

  void Close(std::string reason) {
    // The first reason wins. Stopping io_ then lets run() return, so the thread ends without a
    // closing handshake.
    if (over_.exchange(true)) return;
    beast_close_socket(stream_.next_layer());
    io_.stop();
    if (!leaving_) options_.onClosed(std::move(reason));
  }

  const Options options_;
  asio::io_context io_;
  beast::websocket::stream<Transport, /*deflateSupported=*/false> stream_{io_};
  asio::steady_timer deadline_{io_};
  std::array<char, kChunkSize> chunk_{};
  std::string inbox_;
  std::deque<std::string> outbox_;
  std::atomic<bool> over_ = false;
  // A plain bool will do, as it is written only after the thread has been joined.
  bool leaving_ = false;
  std::optional<Lookup> lookup_;
  std::thread thread_;
};

WebSocket::WebSocket(Options options) : connection_(std::make_unique<Connection>(std::move(options))) {}

WebSocket::~WebSocket() = default;

void WebSocket::Open() { connection_->Open(); }

bool WebSocket::Send(std::string message) { return connection_->Send(std::move(message)); }

void WebSocket::SetDeadline(std::chrono::milliseconds fromNow) { connection_->SetDeadline(fromNow); }

}  // namespace Platform
