/*
 * Feeds the PvP ranking list: the recycled view asks for a row by index, and ItemLeaderboardPVP
 * fills that row.
 */
#include "Game/Online/PvP/DataLeaderboardPVP.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/RecycledList.h"
#include "Game/Online/PvP/ItemLeaderboardPVP.h"

REGISTER_COMPONENT(DataLeaderboardPVP);

void DataLeaderboardPVP::Describe(Engine::Schema<DataLeaderboardPVP>& schema) {
  schema.Field("mLoopListView", &DataLeaderboardPVP::mLoopListView).Required();
  schema.Field("mListItemTotalCount", &DataLeaderboardPVP::mListItemTotalCount);
}

// Gives null before a list exists or for an index outside it, so callers must test the result.
const BrimwellTarnel::Network::PvPRankInfo* DataLeaderboardPVP::At(int index) {
  if (!listProfiles || index < 0 || index >= std::ssize(*listProfiles)) return nullptr;
  return &(*listProfiles)[index];
}

void DataLeaderboardPVP::SetupScroll() {
  // The flag is read and cleared in one step: while it is set the view is built, and afterwards a
  // call only refreshes it.
  if (!std::exchange(_isSetup, false)) return mLoopListView->Refresh();
  mLoopListView->Init(mListItemTotalCount, [this](int index) { return OnGetItemByIndex(*mLoopListView, index); });
}

Engine::Ref<Engine::Object> DataLeaderboardPVP::OnGetItemByIndex(Engine::RecycledList& listView, int index) {
  if (index < 0) return {};
  const auto row = listView.NewRow();
  if (index < mListItemTotalCount) {
    row->SetActive(true);
    row->Get<ItemLeaderboardPVP>()->SetItemData(index);
  } else {
    row->SetActive(false);
  }
  return row;
}
