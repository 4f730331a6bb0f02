#pragma once

#include <array>
#include <string>

#include "Engine/Core/Event.h"
#include "Game/Foundation/Singletons/PersistentSingleton.h"

/// The game's one way to the social network: login, the player's id and friend count, sharing a link, and the
/// community pages, whose reward is due when the player comes back from them.
class SocialManager : public PersistentSingleton<SocialManager> {
 public:
  enum class SocialType { None = -1, LikeFB = 0, JoinFBGroup = 1, FollowInstagram = 2, FollowTwitter = 3 };

  static void Describe(Engine::Schema<SocialManager>& schema);

  static constexpr std::string_view kUserIdKey = "M_FacebookUserID";
  static constexpr std::string_view kFriendsNumberKey = "M_FacebookFriendsNumber";
  // Flags that the community could keep; 1 is done.
  static constexpr std::string_view kAlreadyLikeFacebook = "M_AlreadyLikeFacebook";
  static constexpr std::string_view kAlreadyJoinGroupFacebook = "M_AlreadyJoinGroupFacebook";
  static constexpr std::string_view kAlreadyHaveFriendsReward = "M_AlreadyHaveFriendsReward";  // + a friend count
  static constexpr std::string_view kAlreadyShareFacebook = "M_AlreadyShareFacebook";
  static constexpr std::string_view kAlreadyFollowInstagram = "M_AlreadyFollowInstagram";
  static constexpr std::string_view kAlreadyFollowTwitter = "M_AlreadyFollowTwitter";

  void FBLogIn();
  bool IsLoginFB() const;
  void FBRequestFriendsData();
  void FBShare(std::string linkGame);
  void FBOnClickBtnLike() { OpenCommunityLink(SocialType::LikeFB); }
  void FBOnClickBtnJoinGroup() { OpenCommunityLink(SocialType::JoinFBGroup); }
  void InstagramOnClickBtnFollow() { OpenCommunityLink(SocialType::FollowInstagram); }
  void TwitterOnClickBtnFollow() { OpenCommunityLink(SocialType::FollowTwitter); }

  static std::string FBGetUserID();
  static void FBSetUserID(const std::string& id);
  static int FBGetNumberOfFriends();
  static void FBSetNumberOfFriends(int count);
  static bool GetAlready(std::string_view key);
  static void SetAlready(std::string_view key, bool done);
  static void ResetAlreadyShareFacebook() { SetAlready(kAlreadyShareFacebook, false); }

  void FBLogOut();
  void CheckLoginStatus() const;
  static void FBLogCompleteLevel(const std::string& level);
  static void FBLogCompleteViewVideo();

  std::string facebookFanpageID, facebookGroupID, instagramUserName, twitterUserName, twitterID;
  float waitingTime = 1.2f;  // seconds for an app to take a link before the web page opens
  SocialType rewardSocialType = SocialType::None;
  std::array<std::string, 4> webUrls;
  std::array<std::string, 4> appUrls;
  Engine::Event<> OnFacebookLoginSuccessed, OnFacebookLoginFail, OnLikeFBReward, OnJoinGroupFBReward,
      OnFollowInstagramReward, OnFollowTwitterReward, OnFacebookShareSuccessed;
  bool isGamePaused = false;
  Engine::Task coCheckForOpenBrowser;

 protected:
  void OnWake() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 private:
  void OpenCommunityLink(SocialType type);
  Engine::Routine CheckForOpenBrowser(SocialType type);
  void PayPendingReward();
};
