/*
 * Brings up the social network's client when the component wakes and reports the game as active
 * once the client is ready. The static functions send app events and use no state of the
 * component.
 */
#include "Game/Analytics/FacebookManager.h"

#include <fmt/format.h>

#include "Engine/Scene/Describe.h"
#include "Game/Analytics/LogAppsFlyerAndFacebook.h"
#include "Platform/Social/Social.h"

namespace Social = Platform::Social;

namespace {

// Runs when the initialisation started in OnWake reports back; activation waits until then.
void OnInitComplete() {
  Engine::Log::Info(fmt::format("FacebookManager OnInitCompleteCalled IsLoggedIn='{0}' IsInitialized='{1}'",
                                Social::IsLoggedIn(), Social::IsInitialized()));
  // The access token is a secret: the log only says that there is one.
  if (Social::CurrentAccessToken()) Engine::Log::Info("FacebookManager holds an access token");
  Social::ActivateApp();
}

}  // namespace

REGISTER_COMPONENT(FacebookManager);

void FacebookManager::LogCompleteLevel(std::string_view level) {
  Social::LogAppEvent(Social::kAchievedLevelEvent, std::nullopt, {{Social::kLevelParameter, level}});
}

void FacebookManager::LogCompleteViewVideo() { LogAppsFlyerAndFacebook::LogCompleteViewVideo(); }

void FacebookManager::OnWake() {
  Engine::Log::Info(
      fmt::format("FacebookManager at {:.2f} s, initialised: {}", Engine::Time::RealNow(), Social::IsInitialized()));
  // A client that is already up is activated at once, as OnInitComplete is passed only to
  // Initialize.
  if (Social::IsInitialized()) {
    Social::ActivateApp();
  } else {
    Social::Initialize(this, OnInitComplete);
  }
}
