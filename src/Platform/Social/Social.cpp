/*
 * Stands in for the social network on a desktop, from two settings and a few variables that last
 * as long as the process. Logins and graph queries go through GraphRequest, which joins the
 * address and the token into one GET and hands the reply to a callback. Shares and app events go
 * to the analytics recorder, and a share then reports success. Being logged in takes both a token
 * in the settings and no logout since the last login began.
 */
#include "Platform/Social/Social.h"

#include "Engine/Core/Completions.h"
#include "Engine/Core/Json.h"
#include "Platform/Net/Http.h"
#include "Platform/Net/Url.h"
#include "Platform/Settings.h"

namespace Platform::Social {
namespace {

bool initialized = false;
// Overrides the token, which LogOut leaves in the settings. It is not stored, so a new process
// starts logged in again if the token is still set.
bool loggedOut = false;
std::string userId;

/// The graph's address of a query, with the token as the graph expects it.
std::string GraphAddress(std::string_view query, const std::string& token) {
  // Must not be empty, since the last character is cut off below; GraphRequest checks that before
  // it calls.
  std::string address = GraphUrl();
  address.pop_back();  // the query begins with its own "/"
  address += query;
  // "/me?fields=id" has a "?" already and gets "&access_token=...", while "/me" gets
  // "?access_token=...". The encoding keeps a character such as "&" in the token from ending the
  // parameter.
  return address + (query.find('?') == std::string_view::npos ? "?" : "&") + "access_token=" + PercentEncode(token);
}

void RecordShare(std::string_view kind, const std::string& link, std::function<void(const ShareResult&)> done,
                 Engine::Lifetime owner) {
  Analytics::Recorder::Add("social", kind, {{"link", link}});
  // An empty result means success, because failure is told only by a text in `error`. It is
  // posted, so the caller does not get its answer from inside its own call.
  Engine::Completions::Post(owner, [done = std::move(done)] { done({}); });
}

}  // namespace

std::string GraphUrl() {
  std::string url = Settings::Text("social.graphUrl");
  if (!url.empty() && !url.ends_with('/')) url += '/';
  return url;
}

void LogInWithReadPermissions(Engine::Lifetime owner, std::vector<std::string> permissions,
                              std::function<void(const LoginResult&)> done) {
  // From here IsLoggedIn goes by the token alone, even before the graph has answered.
  loggedOut = false;
  GraphRequest(owner, "/me?fields=id",
               [permissions = std::move(permissions), done = std::move(done)](const GraphResult& reply) {
                 LoginResult result{.error = reply.error};
                 if (result.error.empty()) {
                   try {
                     userId = Engine::ParseJson(reply.rawResult)["id"].AsText();
                   } catch (const std::exception&) {
                     // A reply that is not JSON or has no usable id ends up like one with an empty
                     // id: the id of an earlier login is dropped and the login fails.
                     userId.clear();
                   }
                   if (userId.empty()) result.error = "The graph did not say who the token is";
                 }
                 // The query asks for the id alone, so these are the permissions the caller asked
                 // for, passed back. After a failure the list stays empty.
                 if (result.error.empty()) result.grantedPermissions = permissions;
                 done(result);
               });
}

void LogOut() {
  loggedOut = true;
  userId.clear();
}

std::string AccessTokenUserId() { return IsLoggedIn() ? userId : ""; }

void GraphRequest(Engine::Lifetime owner, std::string_view query, std::function<void(const GraphResult&)> done) {
  const auto token = CurrentAccessToken();
  if (GraphUrl().empty() || !token) {
    const char* why = GraphUrl().empty() ? "No social network is set up" : "Nobody is logged in";
    // `why` points to a string literal, so the pointer still holds when the callback runs later.
    Engine::Completions::Post(owner, [done = std::move(done), why] { done({.error = why}); });
    return;
  }
  Http::Get(owner, GraphAddress(query, *token), [done = std::move(done)](const Http::Response& response) {
    done({.rawResult = response.body, .error = response.error});
  });
}

void ShareLink(Engine::Lifetime owner, std::string link, std::string, std::string, std::string,
               std::function<void(const ShareResult&)> done) {
  RecordShare("share_link", link, std::move(done), owner);
}

void FeedShare(Engine::Lifetime owner, std::string link, std::string, std::string, std::string,
               std::function<void(const ShareResult&)> done) {
  RecordShare("feed_share", link, std::move(done), owner);
}

void Initialize(Engine::Lifetime owner, std::function<void()> onInitialized, std::function<void(bool)>) {
  // Tied to no owner, so the client counts as initialised even if the caller is gone by then. It
  // is posted ahead of the callback, which may ask IsInitialized.
  Engine::Completions::Post(Engine::kForever, [] { initialized = true; });
  Engine::Completions::Post(owner, std::move(onInitialized));
}

bool IsInitialized() { return initialized; }

void ActivateApp() { LogAppEvent("activate_app", std::nullopt); }

bool IsLoggedIn() { return !loggedOut && CurrentAccessToken().has_value(); }

std::optional<std::string> CurrentAccessToken() {
  std::string token = Settings::Text("social.token");
  return token.empty() ? std::nullopt : std::optional(std::move(token));
}

void LogAppEvent(std::string_view name, std::optional<double> valueToSum, Analytics::Parameters parameters) {
  // Tests whether there is a value, not what it is: 0.0 is recorded, and only nullopt leaves the
  // parameter out.
  if (valueToSum) parameters.emplace_back("valueToSum", *valueToSum);
  Analytics::Recorder::Add("social", name, parameters);
}

}  // namespace Platform::Social
