#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Online/Social/SocialInteractiveHandler.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
class SocialManager;

/// The community panel: like the page, join the group, follow the game on two networks and share it. An action counts
/// as done when the player comes back from its page or share.
class CommunityManager : public Engine::Component {
 public:
  /// One row of the panel.
  struct GroupClaim {
    static void Describe(Engine::Schema<GroupClaim>& schema);

    Engine::Ref<Engine::Text> txtDescription;
    Engine::Ref<Engine::Button> btnClaim;
    Engine::Ref<Engine::Text> txtClaim;
  };

  static void Describe(Engine::Schema<CommunityManager>& schema);

  /// This game's page in the store, which the share row shares.
  static std::string StoreLink();

  void ClaimWithoutLoginFb();
  void ClaimWithLoginFb();
  void LoginSuccess() { SetupCommunity(); }
  void SetupCommunity();
  void RewardedLikeFb() { MarkDone(Vuzad::Data::SocialKind::LikeFacebook); }
  void RewardJoinGroup() { MarkDone(Vuzad::Data::SocialKind::JoinFacebook); }
  void RewardInstagram() { MarkDone(Vuzad::Data::SocialKind::FollowInstargram); }
  void RewardTwitter() { MarkDone(Vuzad::Data::SocialKind::FollowTwister); }
  void RewardSharedFb() { MarkDone(Vuzad::Data::SocialKind::ShareFacebook); }
  /// A friend reward's row: claim when the player has friends enough, else invite, else log in.
  void RegisterEventButtonClaimReward(const GroupClaim& row, Vuzad::Data::SocialKind kind);
  static bool CheckClaimFB(int currentFriend, Vuzad::Data::SocialKind kind);
  void PlaySoundClick();

  GroupClaim likeFb, joinOurGroup, followInstagram, followTwitter, shareFB;
  Vuzad::Data::SocialKind socialKind = Vuzad::Data::SocialKind::LikeFacebook;

 protected:
  void OnStart() override;
  void OnEnable() override;

 private:
  void MarkDone(Vuzad::Data::SocialKind kind);
  void SetUpPageRow(const GroupClaim& row, Vuzad::Data::SocialKind kind, std::string_view description,
                    std::string_view actionTerm, void (SocialManager::*open)());
  Engine::Routine SetupAtEndOfFrame();
};
