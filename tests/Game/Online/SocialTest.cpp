#include <fmt/format.h>

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Online/Social/CommunityManager.h"
#include "Game/Online/Social/SocialInteractiveHandler.h"
#include "Game/Online/Social/SocialManager.h"
#include "Platform/Device/Links.h"
#include "Platform/Net/Http.h"
#include "Platform/Settings.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Storage/SaveStore.h"
#include "Support/PeerTest.h"

namespace {

using Vuzad::Data::SocialData;
using Vuzad::Data::SocialInteractiveHandler;
using Vuzad::Data::SocialKind;
namespace Preferences = Platform::Preferences;

class SocialTest : public PeerTest {
 protected:
  /// Lets the replies of the requests made so far come in, and those of the requests that they lead to, and then what
  /// the game does with them in its own time.
  static void Settle() {
    ASSERT_TRUE(RunUntil([] { return Platform::Http::Unanswered() == 0; }));
    RunSeconds(0.3);
  }

  void UseGraph() const {
    Platform::Settings::Set("social.graphUrl", peer.Url("http") + "/graph/");
    Platform::Settings::Set("social.token", "tok-ana");
  }
  /// Logs in, and counts what the login said.
  void LogIn() {
    const auto social = Social();
    social->OnFacebookLoginSuccessed.Subscribe(Engine::kForever, [this] { ++succeeded; });
    social->OnFacebookLoginFail.Subscribe(Engine::kForever, [this] { ++failed; });
    social->FBLogIn();
    Settle();
  }

  /// Made on first use, so that a test can give it settings first.
  Engine::Ref<SocialManager> Social() { return SocialManager::Instance(); }
  int succeeded = 0, failed = 0;
};

TEST_F(SocialTest, WithoutTheSocialSettingsALoginFails) {
  LogIn();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(succeeded, 0);
  EXPECT_TRUE(Logged("AuthCallback: login failed!"));
  EXPECT_FALSE(Preferences::HasKey(SocialManager::kUserIdKey));
}

TEST_F(SocialTest, ALoginStoresTheIdAndTheFriendCount) {
  UseGraph();
  LogIn();
  EXPECT_EQ(succeeded, 1);
  EXPECT_EQ(SocialManager::FBGetUserID(), "1001");
  EXPECT_EQ(SocialManager::FBGetNumberOfFriends(), 2);
}

// A reply of the graph that is an error, or not a user at all, keeps what the last good one stored.
TEST_F(SocialTest, AFailedProfileReplyBlanksNothing) {
  UseGraph();
  LogIn();
  for (const char* reply : {R"({"status": 400, "body": {"error": {"message": "expired", "code": 190}}})",
                            R"({"body": {"error": {"message": "rate", "code": 4}}})", R"({"body": "<html></html>"})",
                            R"({"body": {"name": "No id"}})"}) {
    SCOPED_TRACE(reply);
    peer.Ask(fmt::format("respond GET ^/graph/me {}", reply));
    Social()->FBRequestFriendsData();
    Settle();
    EXPECT_EQ(SocialManager::FBGetUserID(), "1001");
    EXPECT_EQ(SocialManager::FBGetNumberOfFriends(), 2);
  }
}

TEST_F(SocialTest, ACommunityLinkFallsBackToTheWebAndPaysOnReturnOnce) {
  Platform::Settings::Set("social.webUrl", "https://social.example");
  const auto social = Social();
  int liked = 0;
  social->OnLikeFBReward.Subscribe(Engine::kForever, [&] { ++liked; });
  social->FBOnClickBtnLike();
  RunSeconds(1.3);
  EXPECT_EQ(Platform::Links::Recorded().back(), "https://social.example/");
  Suspend(1);
  Suspend(1);
  EXPECT_EQ(liked, 1);
  // An app that takes the link sends the game to the background, and the web page stays shut.
  social->FBOnClickBtnJoinGroup();
  Suspend(0.1);
  RunSeconds(1.3);
  EXPECT_EQ(Platform::Links::Recorded().back(), "fb://group/");
}

class CommunityTest : public GameTest {
 protected:
  CommunityTest() { LoadTables(); }

  /// A friend row that content would hold.
  CommunityManager::GroupClaim Row() {
    const auto object = Engine::Object::Create("Row");
    const auto label = Engine::Object::Create("Label", object);
    return {label->Add<Engine::Text>(), object->Add<Engine::Button>(), label->Add<Engine::Text>()};
  }
};

TEST_F(CommunityTest, AMissingRecordReadsAsFreshWhateverTheOthersHold) {
  Platform::SaveStore::Save("LikeFacebook", SocialData{.isCanClaim = true, .isClaimed = true});
  const auto records = SocialInteractiveHandler::Instance();
  EXPECT_TRUE(records->IsClaimed(SocialKind::LikeFacebook));
  EXPECT_FALSE(records->IsClaimed(SocialKind::ShareFacebook));
  EXPECT_TRUE(Platform::SaveStore::Find<SocialData>("FriendFacebook_4").has_value());
}

TEST_F(CommunityTest, AFriendRewardPaysOnce) {
  Platform::Settings::Set("social.token", "tok-ana");
  SocialManager::FBSetNumberOfFriends(5);
  // Never shown, so that it builds no rows of its own.
  const auto object = Engine::Object::Create("Community");
  object->SetActive(false);
  const auto panel = object->Add<CommunityManager>();
  for (auto* pageRow :
       {&panel->likeFb, &panel->joinOurGroup, &panel->followInstagram, &panel->followTwitter, &panel->shareFB})
    *pageRow = Row();
  const auto row = Row();
  const int gold = Vuzad::Data::GameUnit::Instance()->StarNumber();
  panel->RegisterEventButtonClaimReward(row, SocialKind::FriendFacebook_2);
  row.btnClaim->Click();
  row.btnClaim->Click();
  panel->RegisterEventButtonClaimReward(row, SocialKind::FriendFacebook_2);
  row.btnClaim->Click();
  EXPECT_EQ(Vuzad::Data::GameUnit::Instance()->StarNumber(), gold + 1000);
  EXPECT_TRUE(SocialInteractiveHandler::Instance()->IsClaimed(SocialKind::FriendFacebook_2));
  // Too few friends for the next row: it invites instead of paying.
  panel->RegisterEventButtonClaimReward(row, SocialKind::FriendFacebook_3);
  row.btnClaim->Click();
  EXPECT_EQ(Vuzad::Data::GameUnit::Instance()->StarNumber(), gold + 1000);
}

}  // namespace
