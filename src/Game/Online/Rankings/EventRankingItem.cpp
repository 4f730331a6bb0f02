/*
 * Draws one row of the event ranking from the record at a given index. DataLeaderboardSrc calls
 * SetItemData whenever it hands out the row, and a press on the profile button sends the stored
 * index to EventRankingUI.
 */
#include "Game/Online/Rankings/EventRankingItem.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Online/Rankings/DataLeaderboardSrc.h"
#include "Game/Online/Rankings/EventRankingUI.h"
#include "Game/Online/Rankings/RankRow.h"

REGISTER_COMPONENT(EventRankingItem);
REGISTER_COMPONENT(EventItemRow);

void EventRankingItem::Describe(Engine::Schema<EventRankingItem>& schema) {
  schema.Field("txtName", &EventRankingItem::txtName).Required();
  schema.Field("ImgCountry", &EventRankingItem::ImgCountry);
  schema.Field("ImgAvatar", &EventRankingItem::ImgAvatar).Required();
  schema.Field("txtNumberItem", &EventRankingItem::txtNumberItem).Required();
  schema.Field("Khung", &EventRankingItem::Khung).Required();
  schema.Field("ImgRanking", &EventRankingItem::ImgRanking);
  schema.Field("txtRanking", &EventRankingItem::txtRanking).Required();
  schema.Field("profileButton", &EventRankingItem::profileButton).Required();
}

void EventItemRow::Describe(Engine::Schema<EventItemRow>& schema) {
  schema.Field("mItemList", &EventItemRow::mItemList);
}

void EventRankingItem::OnStart() {
  // Subscribed once, yet right for a recycled row, because the index is read at the press and not
  // captured here. An index of -1 means that the row has no data yet, and the press is ignored.
  profileButton->onClick.Subscribe(this, [this] {
    if (const auto ranking = EventRankingUI::instance; ranking && mItemDataIndex >= 0)
      ranking->ShowProfile(mItemDataIndex);
  });
}

// An index without a record hides the whole row. The name and `fbId` may be missing from a record,
// and empty text then takes their place.
void EventRankingItem::SetItemData(int index) {
  mItemDataIndex = index;
  const auto* record = DataLeaderboardSrc::RecordAt(index);
  if (!record) return Owner().SetActive(false);
  txtName->SetText(record->name.value_or(""));
  txtNumberItem->SetNumber(record->score);
  // TODO: show the flag of the lower-cased country in ImgCountry once PVPSingleton has the flag pictures.
  RankRow::ShowAvatar(*this, ImgAvatar, record->fbId.value_or(""), avatarTask_);
  RankRow::ShowPlace(record->rank, ImgRanking, txtRanking);
  idFB = record->fbId.value_or("");
  isLoaded = true;
  // Set both ways on each fill, since a recycled row may have shown the player's own record
  // before.
  Khung->SetActive(RankRow::IsOwn(*record));
}
