/*
 * Runs HTTP requests on one background thread with libcurl and posts each reply to the owner
 * through Completions. Send wraps a request in a Transfer and queues it; the Worker moves it into
 * curl's multi handle, drives it and calls its Finish. Only the queue is shared between threads
 * under the mutex, while the two counters are atomic. The convenience functions at the end all go
 * through Send.
 */
#include "Platform/Net/Http.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <curl/curl.h>
#include <fmt/format.h>

#include "Engine/Core/Completions.h"

namespace Platform::Http {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr long kMostConnections = 8;
constexpr int kLongestPollMilliseconds = 60'000;

std::atomic<int> unanswered = 0;
std::atomic<int> sent = 0;

/// Counts a request from when it is sent until its reply has been handled or dropped, on whichever thread that is.
struct Counted {
  Counted() {
    ++unanswered;
    ++sent;
  }
  ~Counted() { --unanswered; }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;
};

/// One request on its way.
class Transfer {
 public:
  // Curl keeps pointers to this object and to the request's strings, so a Transfer must stay at
  // one address while its handle is in use. Holding it by unique_ptr ensures that.
  Transfer(Engine::Lifetime owner, Request request, Handler handler)
      : owner_(owner), request_(std::move(request)), handler_(std::move(handler)) {
    Set(CURLOPT_URL, request_.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    // A request that began on https may not be redirected to plain http. One that began on http
    // may go to either.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, request_.url.starts_with("https:") ? "https" : kProtocols);
    // For other methods a redirect is not followed: a 302 comes back as the error "HTTP status
    // 302".
    Set(CURLOPT_FOLLOWLOCATION, long{request_.method == Method::Get});
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeLimit.count()));
    // Keeps curl from using signals for timeouts, which does not suit a program with several
    // threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // never wait for a name lookup that hangs
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Append);
    Set(CURLOPT_WRITEDATA, this);
    if (request_.method != Method::Get) AttachBody();
  }

  CURL* Handle() const { return handle_.get(); }

  void Finish(CURLcode result) {
    Response response;
    if (result == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
      response = {.status = static_cast<int>(status), .body = std::move(received_)};
      // Integer division keeps the first digit: 204 gives 2 and passes, 404 gives 4 and sets the
      // error. The body is delivered in both cases.
      if (status / 100 != 2) response.error = fmt::format("HTTP status {}", status);
    } else {
      response.error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result);
    }
    // The count travels inside the lambda, so it drops when the lambda is destroyed, whether it
    // ran or not. A shared pointer lets the lambda be copied without counting twice.
    Engine::Completions::Post(
        owner_, [handler = std::move(handler_), response = std::move(response), counted = std::move(counted_)] {
          if (handler) handler(response);
        });
  }

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(Handle(), option, value);
  }

  void AttachBody() {
    headers_.reset(curl_slist_append(nullptr, ("Content-Type: " + request_.contentType).c_str()));
    Set(CURLOPT_HTTPHEADER, headers_.get());
    Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body.size()));
    // Curl does not copy these bytes; they stay valid because request_ outlives the handle. The
    // size is set explicitly, so a body may contain zero bytes.
    Set(CURLOPT_POSTFIELDS, request_.body.data());
    if (request_.method == Method::Put) Set(CURLOPT_CUSTOMREQUEST, "PUT");
  }

  static size_t Append(char* bytes, size_t, size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    // Taking fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR, which Finish reports
    // as too large. With a limit of 100 and 90 received, 10 more fit but 11 end the transfer.
    if (transfer.received_.size() + count > transfer.request_.sizeLimit) return 0;
    transfer.received_.append(bytes, count);
    return count;
  }

  const Engine::Lifetime owner_;
  const Request request_;
  Handler handler_;
  std::shared_ptr<const Counted> counted_ = std::make_shared<const Counted>();
  std::string received_;
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, curl_slist_free_all};
  // Declared last, so it is destroyed first, while the headers and the request it points to still
  // exist.
  std::unique_ptr<CURL, void (*)(CURL*)> handle_{curl_easy_init(), curl_easy_cleanup};
};

/// The thread that runs all transfers. At exit it abandons those that are still running.
class Worker {
 public:
  Worker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, kMostConnections);
    // Started last, because Run uses multi_ at once.
    thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
  }

  ~Worker() {
    thread_.request_stop();
    // Without this the thread could sleep in its poll for up to a minute before seeing the stop
    // request.
    curl_multi_wakeup(multi_);
    thread_.join();
    // The thread has ended, so running_ can be used here without a lock. Handles must leave the
    // multi handle before it is cleaned up; their handlers are never called.
    for (const auto& entry : running_) curl_multi_remove_handle(multi_, entry.first);
    curl_multi_cleanup(multi_);
  }

  void Add(std::unique_ptr<Transfer> transfer) {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(transfer));
    // One of the few curl calls allowed from another thread. If the worker is not polling yet, its
    // next poll returns at once, so a new transfer is not left waiting.
    curl_multi_wakeup(multi_);
  }

 private:
  void Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      StartWaiting();
      int count = 0;
      curl_multi_perform(multi_, &count);
      while (const CURLMsg* done = curl_multi_info_read(multi_, &count)) Finish(done->easy_handle, done->data.result);
      // Returns early on network activity, a curl timeout or a wakeup; the limit applies only when
      // nothing happens.
      curl_multi_poll(multi_, nullptr, 0, kLongestPollMilliseconds, nullptr);
    }
  }

  void StartWaiting() {
    const std::scoped_lock lock(mutex_);
    for (std::unique_ptr<Transfer>& transfer : std::exchange(waiting_, {})) {
      CURL* handle = transfer->Handle();
      curl_multi_add_handle(multi_, handle);
      running_[handle] = std::move(transfer);
    }
  }

  void Finish(CURL* handle, CURLcode result) {
    // This invalidates the message that curl returned, which is why the handle and the result
    // arrive as copies.
    curl_multi_remove_handle(multi_, handle);
    // The extracted node owns the transfer until the end of this statement, so it is freed right
    // after Finish has posted the reply.
    running_.extract(handle).mapped()->Finish(result);
  }

  CURLM* multi_ = nullptr;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Transfer>> waiting_;
  // Used by the worker thread alone until it is joined, and so not guarded by the mutex.
  std::map<CURL*, std::unique_ptr<Transfer>> running_;
  std::jthread thread_;
};

}  // namespace

void Send(Engine::Lifetime owner, Request request, Handler handler) {
  // Made on the first request, so a program that sends none starts no thread.
  static Worker worker;
  worker.Add(std::make_unique<Transfer>(owner, std::move(request), std::move(handler)));
}

int Unanswered() { return unanswered; }

int Sent() { return sent; }

void Get(Engine::Lifetime owner, std::string url, Handler handler) {
  Send(owner, {.url = std::move(url)}, std::move(handler));
}

void PostForm(Engine::Lifetime owner, std::string url, const FormFields& fields, Handler handler) {
  Send(owner, {Method::Post, std::move(url), std::string(kFormType), EncodeForm(fields)}, std::move(handler));
}

void Put(Engine::Lifetime owner, std::string url, std::string_view contentType, std::string body, Handler handler) {
  Send(owner, {Method::Put, std::move(url), std::string(contentType), std::move(body)}, std::move(handler));
}

}  // namespace Platform::Http
