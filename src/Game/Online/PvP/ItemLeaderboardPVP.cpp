/*
 * Fills one leaderboard row from the record that DataLeaderboardPVP holds at a given index, and
 * passes clicks on to the leaderboard. SetItemData remembers the index, and OnClick later uses it
 * to ask UIPVPLeaderboard for that profile. League name and badge are not part of what is read
 * from the record: they are worked out from its trophies through PVPSingleton.
 */
#include "Game/Online/PvP/ItemLeaderboardPVP.h"

#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Helper.h"
#include "Game/NetSdk/Account/AccountManager.h"
#include "Game/Online/Avatars/CacheAvatarManager.h"
#include "Game/Online/PvP/DataLeaderboardPVP.h"
#include "Game/Online/PvP/PVPSingleton.h"
#include "Game/Online/PvP/UIPVPLeaderboard.h"

REGISTER_COMPONENT(ItemLeaderboardPVP);

void ItemLeaderboardPVP::Describe(Engine::Schema<ItemLeaderboardPVP>& schema) {
  using Self = ItemLeaderboardPVP;
  schema.Field("textRankNumber", &Self::textRankNumber).Required();
  schema.Field("goBorder", &Self::goBorder).Required();
  schema.Field("artRanks", &Self::artRanks);
  schema.Field("imageAvatar", &Self::imageAvatar).Required();
  schema.Field("imageFlag", &Self::imageFlag).Required();
  schema.Field("textName", &Self::textName).Required();
  schema.Field("textCode", &Self::textCode).Required();
  schema.Field("imageRank", &Self::imageRank).Required();
  schema.Field("textRankPVPName", &Self::textRankPVPName).Required();
  schema.Field("textTrophy", &Self::textTrophy).Required();
  schema.Field("self", &Self::self).Required();
  schema.Operation("OnClick", &Self::OnClick);
}

void ItemLeaderboardPVP::OnWake() { self->onClick.Subscribe(this, &ItemLeaderboardPVP::OnClick); }

void ItemLeaderboardPVP::SetItemData(int index) {
  mItemDataIndex = index;
  const auto* record = DataLeaderboardPVP::At(index);
  // An index without a record hides the whole row and leaves its contents untouched.
  if (!record) return Owner().SetActive(false);
  textName->SetText(record->name.value_or(""));
  textCode->SetText(Engine::Format("ID: {0}", record->code));
  if (const auto flag = FlagOf(record->country)) imageFlag->SetSprite(flag);
  textTrophy->SetNumber(record->trophy);
  idFB = record->fbId.value_or("");
  Avatar::ShowRow(*imageAvatar, idFB);
  isLoaded = true;

  // The row may have shown another place before, so every medal is cleared before one is chosen.
  for (const auto& medal : artRanks) medal->SetActive(false);
  // Ranks count from zero. Ranks 0 to 2 light the medal at that position, while rank 3 is written
  // as place 4. A negative rank, or one with no medal in artRanks, gets neither.
  if (record->rank > 2) {
    textRankNumber->SetText(Helper::GetValueMinified(record->rank + 1, false, 2, true));
  } else if (record->rank >= 0 && record->rank < std::ssize(artRanks)) {
    artRanks[record->rank]->SetActive(true);
  }
  const int league = PVPSingleton::GetIndexRank(record->trophy);
  if (const auto badge = PVPSingleton::Instance()->GetRankVisual(league)) imageRank->SetSprite(badge);
  if (const auto name = PVPSingleton::GetRankNameByRankIndex(league); name && !name->empty()) {
    textRankPVPName->SetText(*name);
  }
  // The border marks the player's own row, found by comparing account codes, and must be switched
  // off for the others.
  goBorder->SetActive(record->code == AccountManager::Instance().Code());
}

void ItemLeaderboardPVP::OnClick() {
  // The index is -1 until SetItemData first runs, so a click before that does nothing.
  if (mItemDataIndex < 0) return;
  if (const auto board = UIPVPLeaderboard::Instance) board->ShowProfile(mItemDataIndex);
}
