#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Platform/Analytics/Recorder.h"

/// The social network's client.
namespace Platform::Social {

// The network's own standard names.
inline constexpr std::string_view kAchievedLevelEvent = "fb_mobile_level_achieved";
inline constexpr std::string_view kLevelParameter = "fb_level";
inline constexpr std::string_view kDescriptionParameter = "fb_description";

/// It is initialised in a later frame, and then says so. `onHide` is told whether the game is shown again after the
/// client covered it; a desktop never covers it.
void Initialize(Engine::Lifetime owner, std::function<void()> onInitialized,
                std::function<void(bool isGameShown)> onHide = {});
bool IsInitialized();
void ActivateApp();

/// True while the client holds an access token.
bool IsLoggedIn();
/// A secret: it goes to the network and nowhere else. On a desktop it is the setting "social.token", as if kept from an
/// earlier login.
std::optional<std::string> CurrentAccessToken();

void LogAppEvent(std::string_view name, std::optional<double> valueToSum, Analytics::Parameters parameters = {});

/// The graph's address, from the setting "social.graphUrl"; it ends in "/", or is empty.
std::string GraphUrl();

struct LoginResult {
  bool cancelled = false;
  /// Empty for a login that went through.
  std::string error;
  std::vector<std::string> grantedPermissions;
};
/// On a desktop it goes through only with a graph address and a token in the settings, and when the graph knows the
/// token. `done` runs in a later frame.
void LogInWithReadPermissions(Engine::Lifetime owner, std::vector<std::string> permissions,
                              std::function<void(const LoginResult&)> done);
void LogOut();
/// The id of the user whose token it is, once a login has found it; empty before.
std::string AccessTokenUserId();

struct GraphResult {
  /// The reply as it came, also for an error.
  std::string rawResult;
  /// Empty when the graph answered with success.
  std::string error;
};
/// A GET of the graph, such as "/me?fields=id,name", with the token. Without an address or a token it fails.
void GraphRequest(Engine::Lifetime owner, std::string_view query, std::function<void(const GraphResult&)> done);

struct ShareResult {
  bool cancelled = false;
  std::string error;
  std::string postId;
};
/// The network's share dialog. On a desktop it records the share and reports success without a post id.
void ShareLink(Engine::Lifetime owner, std::string link, std::string title, std::string description,
               std::string picture, std::function<void(const ShareResult&)> done);
void FeedShare(Engine::Lifetime owner, std::string link, std::string title, std::string caption, std::string picture,
               std::function<void(const ShareResult&)> done);

}  // namespace Platform::Social
