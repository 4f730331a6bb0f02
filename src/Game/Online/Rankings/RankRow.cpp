/*
 * Switches a row's widgets between medal and number, recognises the player's own record by account
 * code, and restarts avatar loading.
 */
#include "Game/Online/Rankings/RankRow.h"

#include "Engine/Scene/Object.h"
#include "Engine/UI/Text.h"
#include "Game/NetSdk/Account/AccountManager.h"
#include "Game/Online/Avatars/CacheAvatarManager.h"

namespace RankRow {

void ShowPlace(int rank, const std::vector<Engine::Ref<Engine::Object>>& medals, Engine::Ref<Engine::Text> number) {
  // Clears the medal of the record shown before, in case the row is reused.
  for (const auto& medal : medals)
    if (medal) medal->SetActive(false);
  // With three medals, rank 2 lights the third; rank 3 shows the number 4. With two medals, rank 2
  // falls back to the number 3.
  const bool medalled = rank >= 0 && rank <= 2 && rank < static_cast<int>(medals.size());
  if (medalled && medals[rank]) medals[rank]->SetActive(true);
  if (number) {
    number->Owner().SetActive(!medalled);
    if (!medalled) number->SetNumber(rank + 1);
  }
}

bool IsOwn(const BrimwellTarnel::Network::RankInfo& record) { return record.code == AccountManager::Instance().Code(); }

void ShowAvatar(Engine::Component& row, Engine::Ref<Engine::Image> image, const std::string& fbId, Engine::Task& task) {
  // Cancelled even without an image, so an old wait cannot deliver a previous avatar.
  task.Cancel();
  if (image) task = CacheAvatarManager::ShowAvatar(row, image, fbId);
}

}  // namespace RankRow
