/*
 * Draws one row of the campaign, assault or intercept ranking from the record at a given index.
 * DataLeaderboardSrc calls SetItemData, which stores the index and has UpdateRow look up the
 * record and lay the row out by `itemType`. That type is not in the record: it is a described
 * field of the row itself. A press on the info button sends the stored index to UILocalRanking.
 */
#include "Game/Online/Rankings/ItemRankingLocal.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Online/Rankings/DataLeaderboardSrc.h"
#include "Game/Online/Rankings/RankRow.h"
#include "Game/Online/Rankings/UILocalRanking.h"

REGISTER_COMPONENT(ItemRankingLocal);

void ItemRankingLocal::Describe(Engine::Schema<ItemRankingLocal>& schema) {
  schema.Field("itemType", &ItemRankingLocal::itemType);
  schema.Field("txtName", &ItemRankingLocal::txtName).Required();
  schema.Field("txtStar", &ItemRankingLocal::txtStar).Required();
  schema.Field("ImgCountry", &ItemRankingLocal::ImgCountry);
  schema.Field("ImgAvatar", &ItemRankingLocal::ImgAvatar).Required();
  schema.Field("ImageMedal", &ItemRankingLocal::ImageMedal).Required();
  schema.Field("txtLevel", &ItemRankingLocal::txtLevel).Required();
  schema.Field("Khung", &ItemRankingLocal::Khung).Required();
  schema.Field("txtHI", &ItemRankingLocal::txtHI).Required();
  schema.Field("txtScore", &ItemRankingLocal::txtScore).Required();
  schema.Field("ImgRanking", &ItemRankingLocal::ImgRanking);
  schema.Field("btnShowInfo", &ItemRankingLocal::btnShowInfo).Required();
  schema.Field("txtRanking", &ItemRankingLocal::txtRanking).Required();
}

void ItemRankingLocal::OnStart() {
  btnShowInfo->onClick.Subscribe(this, [this] {
    // Checked at the press, as the ranking may be gone or the row may still have no index.
    if (const auto rankings = UILocalRanking::instance; rankings && mItemDataIndex >= 0)
      rankings->ShowProfile(mItemDataIndex);
  });
}

void ItemRankingLocal::SetItemData(int index) {
  // Stored first, because UpdateRow takes no argument and finds its record through this field.
  mItemDataIndex = index;
  UpdateRow();
  if (const auto* record = DataLeaderboardSrc::RecordAt(index)) idFB = record->fbId.value_or("");
  isLoaded = true;
}

// Can be repeated for the same index, as it reads the record anew each time. An index outside the
// list hides the row and leaves its texts alone.
void ItemRankingLocal::UpdateRow() {
  const auto* record = DataLeaderboardSrc::RecordAt(mItemDataIndex);
  if (!record) return Owner().SetActive(false);
  // One component serves three layouts: campaign rows show the medal, level and star texts, and
  // the other two show `txtHI` in their place. The score appears in all three.
  const bool campaign = itemType == ItemType::ItemCampaign;
  ImageMedal->SetActive(campaign);
  txtHI->Owner().SetActive(!campaign);
  txtLevel->Owner().SetActive(campaign);
  txtStar->Owner().SetActive(campaign);
  txtName->SetText(record->name.value_or(""));
  txtScore->SetNumber(record->score);
  // Fixed labels of the rows, as the game has always shown them.
  if (campaign) {
    // The level is text, not a number: "12" gives "Level: 12", and a missing level leaves the
    // label alone.
    txtLevel->SetText("Level: " + record->level.value_or(""));
    txtStar->SetText("Medal:");
  } else {
    // Any type other than campaign and assault gets the damage label.
    txtHI->SetText(itemType == ItemType::ItemAssault ? "Wave Cleared" : "Damage Dealt");
  }
  // TODO: show the flag of the lower-cased country in ImgCountry once PVPSingleton has the flag pictures.
  RankRow::ShowAvatar(*this, ImgAvatar, record->fbId.value_or(""), avatarTask_);
  RankRow::ShowPlace(record->rank, ImgRanking, txtRanking);
  // Switched on or off at each update, so a recycled row doesn't keep the mark of the record it
  // showed before.
  Khung->SetActive(RankRow::IsOwn(*record));
}
