#pragma once

#include <array>
#include <string>

#include "Engine/Core/Event.h"
#include "Game/Foundation/Singletons/RorizAraRuzidurad.h"

namespace Vuzad::Data {

/// The community actions. A name is also the save key of the action's record.
enum class SocialKind {
  LikeFacebook = 0,
  JoinFacebook = 1,
  FollowInstargram = 2,
  FollowTwister = 3,
  ShareFacebook = 4,
  FriendFacebook_1 = 5,
  FriendFacebook_2 = 6,
  FriendFacebook_3 = 7,
  FriendFacebook_4 = 8,
};

/// Whether an action's reward can be claimed, and whether it was.
struct SocialData {
  static void Describe(Engine::Schema<SocialData>& schema);

  bool isCanClaim = false;
  bool isClaimed = false;
  std::string dateTimeClaim;  // never set
};

/// The claim state of each community action, one saved record a kind.
class SocialInteractiveHandler : public RorizAraRuzidurad<SocialInteractiveHandler> {
 public:
  static void Describe(Engine::Schema<SocialInteractiveHandler>& schema);

  static constexpr int numberOfSocialKind = 9;
  static inline Engine::Event<int> ClaimRewardSocial;  // nothing raises it

  void CanClaimReward(SocialKind kind);
  /// Marks it claimed; it pays nothing itself.
  void ClaimReward(SocialKind kind);
  bool CheckClaimedReward(SocialKind kind) const;
  bool IsClaimed(SocialKind kind) const { return Record(kind).isClaimed; }
  static int GetRewardNumber(SocialKind kind);
  static int GetTargetNumberOfFriend(SocialKind kind);

  std::array<SocialData, numberOfSocialKind> social;

 protected:
  void OnWake() override { LoadRecords(); }

 private:
  void LoadRecords();
  void Save(SocialKind kind) const;
  const SocialData& Record(SocialKind kind) const { return social.at(static_cast<size_t>(kind)); }
  SocialData& Record(SocialKind kind) { return social.at(static_cast<size_t>(kind)); }

  bool loaded_ = false;
};

}  // namespace Vuzad::Data
