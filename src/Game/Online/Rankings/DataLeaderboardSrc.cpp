/*
 * Supplies a recycled list with ranking rows taken from the static listRank. That list must be
 * filled before SetupScroll, which takes the row count from it and picks the template. The
 * recycled list then asks OnGetItemByIndex for rows, and each row's component reads its record
 * back through RecordAt.
 */
#include "Game/Online/Rankings/DataLeaderboardSrc.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/RecycledList.h"
#include "Game/Online/Rankings/EventRankingItem.h"
#include "Game/Online/Rankings/ItemRankingLocal.h"

REGISTER_COMPONENT(DataLeaderboardSrc);

void DataLeaderboardSrc::Describe(Engine::Schema<DataLeaderboardSrc>& schema) {
  schema.Field("mLoopListView", &DataLeaderboardSrc::mLoopListView).Required();
}

// The pointer leads into listRank itself, so use it at once and don't keep it past a change of the
// list.
const BrimwellTarnel::Network::RankInfo* DataLeaderboardSrc::RecordAt(int index) {
  if (index < 0 || index >= static_cast<int>(listRank.size())) return nullptr;
  return &listRank[index];
}

void DataLeaderboardSrc::SetupScroll(int index, LeaderboardType kind) {
  type = kind;
  const auto& templates = mLoopListView->rows;
  // The event list uses its first template whatever the index; for the others, index 2 means the
  // third template. A negative index turns into a huge number and fails the size check below.
  const size_t row = kind == LeaderboardType::Event ? 0 : static_cast<size_t>(index);
  listViewItemName = row < templates.size() && templates[row] ? templates[row]->Name() : "";
  mListItemTotalCount = static_cast<int>(listRank.size());
  // The callback is handed over only on the first call; later calls just change the count and
  // redraw.
  if (setup) {
    setup = false;
    return mLoopListView->Init(mListItemTotalCount,
                               [this](int item) { return OnGetItemByIndex(*mLoopListView, item); });
  }
  mLoopListView->SetCount(mListItemTotalCount);
  mLoopListView->Refresh();
}

Engine::Ref<Engine::Object> DataLeaderboardSrc::OnGetItemByIndex(Engine::RecycledList& listView, int index) {
  if (index < 0) return {};
  const auto row = listView.NewRow(listViewItemName);
  if (index >= mListItemTotalCount) {
    row->SetActive(false);
    return row;
  }
  if (type == LeaderboardType::Event) {
    if (const auto item = row->Get<EventRankingItem>()) item->SetItemData(index);
  } else if (const auto item = row->Get<ItemRankingLocal>()) {
    item->SetItemData(index);
  }
  return row;
}
