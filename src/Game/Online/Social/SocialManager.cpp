/*
 * Runs two separate flows over the platform's social layer. A login raises an event for its
 * outcome and, if it went through, asks the graph for the profile and stores the id and friend
 * count in the preferences. Opening a community page notes which reward is pending, tries the app
 * link, waits, and falls back to the web page; the reward event follows when the application
 * resumes. The waiting routine and the pause callback share the pending type and the pause flag,
 * so the order in which these are set matters.
 */
#include "Game/Online/Social/SocialManager.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Time/Time.h"
#include "Game/Foundation/Screen/ScreenNotice.h"
#include "Game/Online/Social/FBUser.h"
#include "Platform/Device/Links.h"
#include "Platform/Settings.h"
#include "Platform/Social/Social.h"
#include "Platform/Storage/Preferences.h"

REGISTER_COMPONENT(SocialManager);

namespace {

namespace Social = Platform::Social;
namespace Preferences = Platform::Preferences;

// Names the same four fields that FBUser holds; a field added there would keep its default until
// it is asked for here too.
constexpr std::string_view kProfileQuery = "/me?fields=id,name,picture,friends";

std::string WebAddress(std::string_view setting) { return Platform::Settings::Text(setting); }

/// Why a login did not go through, as the player is told it. A cancel is the player's own doing and needs no word.
void TellLoginFailure(const Social::LoginResult& result) {
  if (result.cancelled) return;
  // Both must be present for the "failed" wording; with either one missing, the player is told
  // that login is unavailable.
  const bool canStart = !Social::GraphUrl().empty() && Social::CurrentAccessToken().has_value();
  ScreenNotice::Show(canStart ? "notice_login_failed" : "notice_login_unavailable");
}

}  // namespace

void SocialManager::Describe(Engine::Schema<SocialManager>& schema) {
  schema.Field("facebookFanpageID", &SocialManager::facebookFanpageID);
  schema.Field("facebookGroupID", &SocialManager::facebookGroupID);
  schema.Field("instagramUserName", &SocialManager::instagramUserName);
  schema.Field("twitterUserName", &SocialManager::twitterUserName);
  schema.Field("twitterID", &SocialManager::twitterID);
  schema.Field("waitingTime", &SocialManager::waitingTime);
  schema.Operation("FBLogIn", &SocialManager::FBLogIn);
  schema.Operation("FBShare", &SocialManager::FBShare);
  schema.Operation("FBOnClickBtnLike", &SocialManager::FBOnClickBtnLike);
  schema.Operation("FBOnClickBtnJoinGroup", &SocialManager::FBOnClickBtnJoinGroup);
  schema.Operation("InstagramOnClickBtnFollow", &SocialManager::InstagramOnClickBtnFollow);
  schema.Operation("TwitterOnClickBtnFollow", &SocialManager::TwitterOnClickBtnFollow);
  schema.Operation("FBLogOut", &SocialManager::FBLogOut);
}

void SocialManager::OnWake() {
  const std::string web = WebAddress("social.webUrl");
  // Both lists must keep the order of SocialType's values 0 to 3, because CheckForOpenBrowser
  // indexes them by the cast value: FollowInstagram is 2 and must find the instagram entry in
  // each. The entries are built once here, so a later change to the id and name fields does not
  // reach them. The last pair differs in its key: the app link takes twitterID, the web page
  // twitterUserName.
  appUrls = {"fb://page/" + facebookFanpageID, "fb://group/" + facebookGroupID,
             "instagram://user?username=" + instagramUserName, "twitter://user?user_id=" + twitterID};
  webUrls = {web + "/" + facebookFanpageID, web + "/groups/" + facebookGroupID,
             WebAddress("social.photoWebUrl") + "/" + instagramUserName,
             WebAddress("social.messagesWebUrl") + "/" + twitterUserName};

  if (Social::IsInitialized()) return Social::ActivateApp();
  // Said as an error on the phone; here the client is always initialised later, and an error would fail every test.
  Engine::Log::Warning("SocialManager > FB.init line 103");
  // Activation has to wait for the callback, as the layer is not ready before it. The last
  // callback stops time while the game is hidden and then sets the scale to exactly 1, whatever it
  // was before.
  Social::Initialize(
      this,
      [] {
        if (Social::IsInitialized()) return Social::ActivateApp();
        Engine::Log::Info("Failed to Initialize the Facebook SDK");
      },
      [](bool isGameShown) { Engine::Time::SetScale(isGameShown ? 1 : 0); });
}

// Ends a running wait, so no web page opens once this is disabled. A reward already pending stays
// pending.
void SocialManager::OnDisable() { coCheckForOpenBrowser.Cancel(); }

void SocialManager::FBLogIn() {
  Social::LogInWithReadPermissions(this, {"public_profile", "email", "user_friends"},
                                   [this](const Social::LoginResult& result) {
                                     // An empty error alone does not mean success: a cancel, or an
                                     // end without a session, fails as well. Each of these raises
                                     // OnFacebookLoginFail, even the cancel that shows no notice.
                                     if (!result.error.empty() || result.cancelled || !Social::IsLoggedIn()) {
                                       Engine::Log::Info("AuthCallback: login failed!");
                                       Engine::Log::Info(result.error);
                                       TellLoginFailure(result);
                                       return OnFacebookLoginFail.Raise();
                                     }
                                     Engine::Log::Info("AuthCallback: " + Social::AccessTokenUserId());
                                     for (const std::string& permission : result.grantedPermissions)
                                       Engine::Log::Info(permission);
                                     // Raised before the profile is requested, so at this point
                                     // the stored id and friend count can still be those of an
                                     // earlier login, or the defaults.
                                     OnFacebookLoginSuccessed.Raise();
                                     FBRequestFriendsData();
                                   });
}

bool SocialManager::IsLoginFB() const { return Social::IsLoggedIn(); }

void SocialManager::FBRequestFriendsData() {
  if (!Social::IsLoggedIn()) return Engine::Log::Info("You have to log in Facebook to get Data");
  Social::GraphRequest(this, kProfileQuery, [](const Social::GraphResult& reply) {
    // An error reply keeps what an earlier one stored.
    const auto user = reply.error.empty() ? FBUser::Parse(reply.rawResult) : std::nullopt;
    if (!user) return Engine::Log::Info("The graph's profile reply is not one: " + reply.error);
    FBSetUserID(user->id);
    // Counts the friends listed in this reply, not the summary's total: 25 entries with a
    // total_count of 300 store 25.
    FBSetNumberOfFriends(static_cast<int>(user->friends.data.size()));
  });
}

void SocialManager::FBShare(std::string linkGame) {
  Social::ShareLink(this, std::move(linkGame), "", "", "", [this](const Social::ShareResult& result) {
    if (result.cancelled || !result.error.empty()) return Engine::Log::Info("ShareLink Error: " + result.error);
    // A share that names its post is taken to have been counted by the network already.
    if (!result.postId.empty()) return Engine::Log::Info(result.postId);
    // Reached only with no cancel, no error and an empty post id.
    Engine::Log::Info("ShareLink success!");
    OnFacebookShareSuccessed.Raise();
  });
}

void SocialManager::OpenCommunityLink(SocialType type) {
  // A second press during the wait must stop the first routine. Both would otherwise work on the
  // same flag and pending type, and the older one could open its own page or clear the newer
  // reward.
  coCheckForOpenBrowser.Cancel();
  coCheckForOpenBrowser = Run(CheckForOpenBrowser(type));
}

Engine::Routine SocialManager::CheckForOpenBrowser(SocialType type) {
  // Cleared before the link opens, so that a pause seen after the wait belongs to this link and
  // not to an earlier one. The pending type is also set first, to be in place whenever the player
  // returns.
  isGamePaused = false;
  rewardSocialType = type;
  // None must not get this far: -1 cast to size_t is far beyond the four entries, and at() would
  // throw.
  const std::string& appUrl = appUrls.at(static_cast<size_t>(type));
  Engine::Log::Info(appUrl);
  Platform::Links::Open(appUrl);
  co_await Engine::Seconds(waitingTime);
  // No app took the link, so the game stayed in front.
  if (isGamePaused || Platform::Links::Open(webUrls.at(static_cast<size_t>(type)))) co_return;
  // The player was taken to no page, so coming back later has nothing to pay for.
  rewardSocialType = SocialType::None;
  ScreenNotice::Show("notice_page_unopened");
}

void SocialManager::OnApplicationPause(bool paused) {
  if (paused) {
    // Resuming does not clear this. A player who is back before the wait ends did leave for the
    // app, and the routine must not open the web page on top.
    isGamePaused = true;
    return;
  }
  PayPendingReward();
}

// Nothing checks that the player really liked, joined or followed: coming back is enough.
void SocialManager::PayPendingReward() {
  // Emptied before the event is raised, so each visit pays once and a second resume finds None. A
  // listener that opens another page from the event also keeps its new pending type, as nothing
  // resets it afterwards.
  const SocialType type = std::exchange(rewardSocialType, SocialType::None);
  switch (type) {
    case SocialType::None:
      return;
    case SocialType::LikeFB:
      Engine::Log::Info("reward like fb");
      return OnLikeFBReward.Raise();
    case SocialType::JoinFBGroup:
      Engine::Log::Info("reward join fb");
      return OnJoinGroupFBReward.Raise();
    case SocialType::FollowInstagram:
      Engine::Log::Info("reward instagram");
      return OnFollowInstagramReward.Raise();
    case SocialType::FollowTwitter:
      Engine::Log::Info("reward twitter");
      return OnFollowTwitterReward.Raise();
  }
}

// With nothing stored, callers get "Unknown" rather than an empty string.
std::string SocialManager::FBGetUserID() { return Preferences::GetString(kUserIdKey, "Unknown"); }
void SocialManager::FBSetUserID(const std::string& id) { Preferences::SetString(kUserIdKey, id); }
int SocialManager::FBGetNumberOfFriends() { return Preferences::GetInt(kFriendsNumberKey, 0); }
void SocialManager::FBSetNumberOfFriends(int count) { Preferences::SetInt(kFriendsNumberKey, count); }
// A key that was never written reads as 0 and so as not done; values other than 1 count as not
// done too.
bool SocialManager::GetAlready(std::string_view key) { return Preferences::GetInt(key, 0) == 1; }
void SocialManager::SetAlready(std::string_view key, bool done) { Preferences::SetInt(key, done ? 1 : 0); }

void SocialManager::FBLogOut() { Social::LogOut(); }

void SocialManager::CheckLoginStatus() const {
  Engine::Log::Info(std::string("check login: ") + (Social::IsLoggedIn() ? "True" : "False"));
}

void SocialManager::FBLogCompleteLevel(const std::string& level) {
  Social::LogAppEvent(Social::kAchievedLevelEvent, std::nullopt, {{std::string(Social::kLevelParameter), level}});
}

void SocialManager::FBLogCompleteViewVideo() { Social::LogAppEvent("CompleteViewVideo", 1.0); }
