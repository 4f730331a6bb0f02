/*
 * Sets up the rows of the community panel and records finished actions. SetupCommunity rebuilds
 * the four page rows and the share row from the current login and claim state; it runs after the
 * panel is enabled, after a login and after a new claim. A click calls SocialManager, whose reward
 * events come back through the handlers subscribed in OnStart to MarkDone, which records the
 * action and rebuilds the rows. Friend reward rows are separate: they are set up through
 * RegisterEventButtonClaimReward and pay stars on a click.
 */
#include "Game/Online/Social/CommunityManager.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Screen/ScreenNotice.h"
#include "Game/Online/Social/SocialManager.h"
#include "Platform/Device/Device.h"
#include "Platform/Net/Url.h"
#include "Platform/Social/Social.h"

REGISTER_COMPONENT(CommunityManager);

namespace {

using Vuzad::Data::SocialInteractiveHandler;
using Vuzad::Data::SocialKind;

constexpr std::string_view kInviteTitle = "Check out Game Veldra Brimwell";
constexpr std::string_view kInviteCaption = "Come play with me";

/// A row's button, with the calls of earlier set-ups taken off.
Engine::Button& Unbound(const CommunityManager::GroupClaim& row) {
  // Rows are set up again and again on the same button. Without clearing, the calls would pile up:
  // after three set-ups one click would open the page three times.
  row.btnClaim->onClick.ClearSubscribers();
  return *row.btnClaim;
}

}  // namespace

void CommunityManager::GroupClaim::Describe(Engine::Schema<GroupClaim>& schema) {
  schema.Field("txtDescription", &GroupClaim::txtDescription).Required();
  schema.Field("btnClaim", &GroupClaim::btnClaim).Required();
  schema.Field("txtClaim", &GroupClaim::txtClaim).Required();
}

void CommunityManager::Describe(Engine::Schema<CommunityManager>& schema) {
  schema.Field("likeFb", &CommunityManager::likeFb);
  schema.Field("joinOurGroup", &CommunityManager::joinOurGroup);
  schema.Field("followInstagram", &CommunityManager::followInstagram);
  schema.Field("followTwitter", &CommunityManager::followTwitter);
  schema.Field("shareFB", &CommunityManager::shareFB);
  schema.Operation("SetupCommunity", &CommunityManager::SetupCommunity);
  schema.Operation("PlaySoundClick", &CommunityManager::PlaySoundClick);
}

std::string CommunityManager::StoreLink() {
  // The package id is percent-encoded so that it stays a single query value.
  return "market://details?id=" + Platform::PercentEncode(Platform::Device::PackageId());
}

void CommunityManager::OnStart() {
  // Subscribed once here rather than in OnEnable, which runs at each opening and would add the
  // handlers again.
  const auto social = SocialManager::Instance();
  social->OnFacebookLoginSuccessed.Subscribe(this, &CommunityManager::LoginSuccess);
  social->OnLikeFBReward.Subscribe(this, &CommunityManager::RewardedLikeFb);
  social->OnJoinGroupFBReward.Subscribe(this, &CommunityManager::RewardJoinGroup);
  social->OnFollowInstagramReward.Subscribe(this, &CommunityManager::RewardInstagram);
  social->OnFollowTwitterReward.Subscribe(this, &CommunityManager::RewardTwitter);
  social->OnFacebookShareSuccessed.Subscribe(this, &CommunityManager::RewardSharedFb);
}

void CommunityManager::OnEnable() { Run(SetupAtEndOfFrame()); }

Engine::Routine CommunityManager::SetupAtEndOfFrame() {
  // Puts the set-up off until the end of the frame in which the panel is enabled, so it does not
  // run inside OnEnable itself.
  co_await Engine::EndOfFrame();
  SetupCommunity();
}

void CommunityManager::SetupCommunity() {
  ClaimWithoutLoginFb();
  ClaimWithLoginFb();
}

// Shared by the rows that open a page and need no login check here; open is the SocialManager
// method that the click calls.
void CommunityManager::SetUpPageRow(const GroupClaim& row, SocialKind kind, std::string_view description,
                                    std::string_view actionTerm, void (SocialManager::*open)()) {
  socialKind = kind;
  row.txtDescription->SetTerm(std::string(description));
  Engine::Button& button = Unbound(row);
  const bool claimed = SocialInteractiveHandler::Instance()->IsClaimed(kind);
  // The claim changes the label alone: an unclaimed like row shows comunity_btn_like, a claimed
  // one comunity_btn_go.
  row.txtClaim->SetTerm(std::string(claimed ? "comunity_btn_go" : actionTerm));
  // Also once claimed, so that "Go" opens the page again.
  button.onClick.Subscribe(this, [open] { (SocialManager::Instance().Get()->*open)(); });
}

void CommunityManager::ClaimWithoutLoginFb() {
  SetUpPageRow(likeFb, SocialKind::LikeFacebook, "des_likeus_community", "comunity_btn_like",
               &SocialManager::FBOnClickBtnLike);
  SetUpPageRow(joinOurGroup, SocialKind::JoinFacebook, "des_join group_community", "community_btn_join",
               &SocialManager::FBOnClickBtnJoinGroup);
  SetUpPageRow(followInstagram, SocialKind::FollowInstargram, "des_followinstagram_community", "community_btn_join",
               &SocialManager::InstagramOnClickBtnFollow);
  SetUpPageRow(followTwitter, SocialKind::FollowTwister, "des_followtwich_community", "community_btn_join",
               &SocialManager::TwitterOnClickBtnFollow);
}

// The share row has three states, tested in this order: not logged in, already shared, ready to
// share. Login comes first, so a player who has shared but is logged out sees the login button.
void CommunityManager::ClaimWithLoginFb() {
  socialKind = SocialKind::ShareFacebook;
  shareFB.txtDescription->SetTerm("des_sharefb_community");
  Engine::Button& button = Unbound(shareFB);
  const auto social = SocialManager::Instance();
  if (!social->IsLoginFB()) {
    shareFB.txtClaim->SetTerm("comunity_btn_login");
    // A successful login reaches LoginSuccess, which rebuilds the rows and moves this one on to
    // its next state.
    button.onClick.Subscribe(this, [] { SocialManager::Instance()->FBLogIn(); });
    return;
  }
  if (SocialInteractiveHandler::Instance()->IsClaimed(SocialKind::ShareFacebook)) {
    // The game is shared once; "Go" says so rather than share it again.
    shareFB.txtClaim->SetTerm("comunity_btn_go");
    button.onClick.Subscribe(this, [] { ScreenNotice::Show("notice_already_shared"); });
    return;
  }
  shareFB.txtClaim->SetTerm("comunity_btn_share");
  // The click claims nothing by itself; the share is recorded when OnFacebookShareSuccessed fires.
  button.onClick.Subscribe(this, [] { SocialManager::Instance()->FBShare(StoreLink()); });
}

void CommunityManager::MarkDone(SocialKind kind) {
  const auto records = SocialInteractiveHandler::Instance();
  // A claimed row still opens its page, so its reward event can come again; a repeat ends here
  // without a second claim.
  if (records->IsClaimed(kind)) return;
  records->ClaimReward(kind);
  // Rebuilt after the claim is recorded, so that the row reads the new state and changes its label
  // to "Go".
  SetupCommunity();
}

bool CommunityManager::CheckClaimFB(int currentFriend, SocialKind kind) {
  // Reaching the target is enough: with a target of 10, 10 friends qualify and 9 do not.
  return currentFriend >= SocialInteractiveHandler::GetTargetNumberOfFriend(kind);
}

// Tests login, then the number of friends, then the claim. Each earlier state returns with its own
// click action, so the reward can be bound only for a logged-in player with friends enough.
void CommunityManager::RegisterEventButtonClaimReward(const GroupClaim& row, SocialKind kind) {
  socialKind = kind;
  Engine::Button& button = Unbound(row);
  if (!SocialManager::Instance()->IsLoginFB()) {
    row.txtClaim->SetTerm("comunity_btn_login");
    button.onClick.Subscribe(this, [] { SocialManager::Instance()->FBLogIn(); });
    return;
  }
  if (!CheckClaimFB(SocialManager::FBGetNumberOfFriends(), kind)) {
    row.txtClaim->SetTerm("community_btn_invite");
    button.onClick.Subscribe(this, [] {
      // The result callback is empty: an invitation neither claims the reward nor rebuilds the
      // row.
      Platform::Social::FeedShare(SocialManager::Instance().Get(), StoreLink(), std::string(kInviteTitle),
                                  std::string(kInviteCaption), "", [](const Platform::Social::ShareResult&) {});
    });
    return;
  }
  const bool claimed = SocialInteractiveHandler::Instance()->IsClaimed(kind);
  row.txtClaim->SetTerm(claimed ? "comunity_btn_go" : "comunity_btn_claim");
  // A friend reward pays once: a claimed row's button does nothing.
  if (claimed) return;
  // Captures kind by value, because the click comes after this method has returned.
  button.onClick.Subscribe(this, [this, kind] {
    const auto records = SocialInteractiveHandler::Instance();
    // Checked again at the click, since the claim may have been made after the button was set up;
    // without this a second click would add the stars twice.
    if (records->IsClaimed(kind)) return;
    // Recorded before the stars are added, so a repeated call already finds the reward claimed.
    records->ClaimReward(kind);
    Vuzad::Data::GameUnit::Instance()->AddStar(SocialInteractiveHandler::GetRewardNumber(kind));
    SetupCommunity();
  });
}

void CommunityManager::PlaySoundClick() { SoundBase::Play(&SoundBase::Click, 1); }
