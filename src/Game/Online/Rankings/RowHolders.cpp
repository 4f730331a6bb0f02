/*
 * Registers the hand-laid row components and binds their fields to content. Ranking does the work:
 * SetItemData looks up a record in the shared list by index and fills the widgets, and a click
 * passes the same index to the rankings popup. The other types just hold references or an index.
 */
#include "Game/Online/Rankings/RowHolders.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Online/Rankings/DataLeaderboardSrc.h"
#include "Game/Online/Rankings/ItemRankingLocal.h"
#include "Game/Online/Rankings/RankRow.h"
#include "Game/Online/Rankings/UILocalRanking.h"

REGISTER_COMPONENT(Ranking);
REGISTER_COMPONENT(ItemRow);
REGISTER_COMPONENT(ItemRow2);
REGISTER_COMPONENT(ItemChildRow);
REGISTER_COMPONENT(TxtScore);

void Ranking::Describe(Engine::Schema<Ranking>& schema) {
  schema.Field("txtName", &Ranking::txtName).Required();
  schema.Field("txtScore", &Ranking::txtScore);
  schema.Field("txtRanking", &Ranking::txtRanking);
  schema.Field("imgCountry", &Ranking::imgCountry);
  schema.Field("imgAvatar", &Ranking::imgAvatar);
  schema.Field("imgRanking", &Ranking::imgRanking);
  schema.Field("button", &Ranking::button);
  schema.Operation("SetItemData", &Ranking::SetItemData);
}

void Ranking::OnStart() {
  // The button is an optional field; a row without one is display only.
  if (!button) return;
  button->onClick.Subscribe(this, [this] {
    // Both are checked at click time: the popup may not exist, and index stays -1 until
    // SetItemData has run. The lambda reads the current index, so a refilled row opens the profile
    // of its new record.
    if (const auto rankings = UILocalRanking::instance; rankings && index >= 0) rankings->ShowProfile(index);
  });
}

void Ranking::SetItemData(int value) {
  index = value;
  const auto* record = DataLeaderboardSrc::RecordAt(index);
  // An index without a record hides the whole row instead of leaving old text on it.
  if (!record) return Owner().SetActive(false);
  txtName->SetText(record->name.value_or(""));
  if (txtScore) txtScore->SetNumber(record->score);
  // TODO: show the flag of the lower-cased country in imgCountry once PVPSingleton has the flag pictures.
  idFB = record->fbId.value_or("");
  // Passing the row's own task lets a refill cancel the wait for the avatar shown before.
  RankRow::ShowAvatar(*this, imgAvatar, idFB, avatarTask_);
  RankRow::ShowPlace(record->rank, imgRanking, txtRanking);
}

void ItemRow::Describe(Engine::Schema<ItemRow>& schema) { schema.Field("mItemList", &ItemRow::mItemList); }
void ItemRow2::Describe(Engine::Schema<ItemRow2>& schema) { schema.Field("mItemList", &ItemRow2::mItemList); }
void ItemChildRow::Describe(Engine::Schema<ItemChildRow>& schema) { schema.Field("index", &ItemChildRow::index); }
void TxtScore::Describe(Engine::Schema<TxtScore>& schema) { schema.Field("txtScore", &TxtScore::txtScore); }
