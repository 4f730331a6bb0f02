#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Core/Ref.h"
#include "Platform/Net/Url.h"

/// Requests over http and https, and nothing else. No call waits: the handler runs once, on the main thread in a later
/// frame, unless `owner` is gone by then.
namespace Platform::Http {

inline constexpr std::string_view kFormType = "application/x-www-form-urlencoded";

enum class Method { Get, Post, Put };

struct Request {
  Method method = Method::Get;
  std::string url;
  std::string contentType;
  std::string body;
  std::chrono::milliseconds timeLimit = std::chrono::seconds(15);
  size_t sizeLimit = 4 << 20;
};

struct Response {
  bool Succeeded() const { return error.empty(); }

  /// 0 when no whole reply came.
  int status = 0;
  std::string body;
  /// Empty only for a whole reply with a status from 200 to 299. It never quotes the address.
  std::string error;
};

using Handler = std::function<void(const Response&)>;

/// Only a GET follows redirects.
void Send(Engine::Lifetime owner, Request request, Handler handler);

/// The requests whose handlers have neither run nor been dropped yet: 0 once every reply so far has been handled,
/// which is what tests wait for.
int Unanswered();

/// The requests sent so far, answered or not: a test that waits for the replies tells by it whether one was sent and
/// answered while it looked elsewhere.
int Sent();

void Get(Engine::Lifetime owner, std::string url, Handler handler);
void PostForm(Engine::Lifetime owner, std::string url, const FormFields& fields, Handler handler);
void Put(Engine::Lifetime owner, std::string url, std::string_view contentType, std::string body, Handler handler);

}  // namespace Platform::Http
