/*
 * Keeps a small claim record for each community action, in memory and in the save store. Waking
 * loads the records, and each change writes back just the record it touched. The two marking calls
 * load first if nothing has yet, since saving before that would put defaults over a stored record.
 * The const queries do not load, so before waking they answer from defaults.
 */
#include "Game/Online/Social/SocialInteractiveHandler.h"

#include "Engine/Core/Enum.h"
#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Data/Records.h"
#include "Game/Foundation/Tables/OnlineSheets.h"

namespace Vuzad::Data {

REGISTER_COMPONENT(SocialInteractiveHandler);

void SocialData::Describe(Engine::Schema<SocialData>& schema) {
  schema.Field("isCanClaim", &SocialData::isCanClaim);
  schema.Field("isClaimed", &SocialData::isClaimed);
  schema.Field("dateTimeClaim", &SocialData::dateTimeClaim);
}

void SocialInteractiveHandler::Describe(Engine::Schema<SocialInteractiveHandler>& schema) {
  schema.Operation("CanClaimReward", &SocialInteractiveHandler::CanClaimReward);
  schema.Operation("ClaimReward", &SocialInteractiveHandler::ClaimReward);
}

// Each record that is missing reads as fresh, whatever became of the others.
void SocialInteractiveHandler::LoadRecords() {
  if (loaded_) return;
  loaded_ = true;
  for (int i = 0; i < numberOfSocialKind; ++i)
    social[i] = LoadOrCreate(Engine::EnumName(static_cast<SocialKind>(i)), SocialData{});
}

void SocialInteractiveHandler::Save(SocialKind kind) const {
  Platform::SaveStore::Save(Engine::EnumName(kind), Record(kind));
}

void SocialInteractiveHandler::CanClaimReward(SocialKind kind) {
  LoadRecords();
  Record(kind).isCanClaim = true;
  Save(kind);
}

void SocialInteractiveHandler::ClaimReward(SocialKind kind) {
  LoadRecords();
  // Set here too, so a claim without an earlier CanClaimReward leaves the same record as one that
  // follows it.
  Record(kind).isCanClaim = true;
  Record(kind).isClaimed = true;
  Save(kind);
}

bool SocialInteractiveHandler::CheckClaimedReward(SocialKind kind) const {
  // True only between the two marks: a fresh record (false, false) and a claimed one (true, true)
  // both give false.
  return Record(kind).isCanClaim && !Record(kind).isClaimed;
}

int SocialInteractiveHandler::GetRewardNumber(SocialKind kind) {
  return SocialInteractionSheet::Get(static_cast<int>(kind)).price;
}

int SocialInteractiveHandler::GetTargetNumberOfFriend(SocialKind kind) {
  return SocialInteractionSheet::Get(static_cast<int>(kind)).numberOfFriend;
}

}  // namespace Vuzad::Data
