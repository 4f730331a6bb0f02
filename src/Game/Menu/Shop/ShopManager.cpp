/*
 * Exchanges gems for gold or for modules at the rates of the shop's tables. One row index picks
 * the price, the amount, the labels and the log id, so the lists set in the scene must follow the
 * order of the table rows. Each exchange starts with `PayGems`, and only a successful payment
 * leads on to adding the goods, opening the notice and logging both sides of the trade.
 */
#include "Game/Menu/Shop/ShopManager.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Analytics/LogManager.h"
#include "Game/Analytics/ResourceGetKey.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Foundation/Tables/ShopSheets.h"
#include "Game/Menu/Effects/AnimMoneyUICtrl.h"
#include "Game/Menu/Effects/PoolSpawnMoney.h"
#include "Game/Menu/Hangar/StepBarSelectPlane.h"

using Vuzad::Data::GameUnit;

namespace {

/// Both logs of an exchange: what came in, then the gems that went out.
void LogExchange(const std::string& itemId, std::string_view currency, int received, int gemsPaid) {
  using namespace ResourceConstants;
  // Read once, so that both entries of an exchange carry the same level.
  const int level = ClientDataCache::OpenLevelNormal();
  LogManager::LogResource(FLOWTYPE_SOURCE, ITEM_SHOP_EXCHANGE, itemId, currency, received, level);
  LogManager::LogResource(FLOWTYPE_SINK, ITEM_SHOP_EXCHANGE, itemId, CURRENCY_GEM, gemsPaid, level);
}

}  // namespace

REGISTER_COMPONENT(ShopManager);

void ShopManager::Describe(Engine::Schema<ShopManager>& schema) {
  using Self = ShopManager;
  schema.Field("stars", &Self::stars);
  schema.Field("gems", &Self::gems);
  schema.Field("modules", &Self::modules);
  schema.Field("gemToModules", &Self::gemToModules);
  schema.Field("PopUpNotGem", &Self::PopUpNotGem).Required();
  schema.Field("PopUpNotificationDoiGem", &Self::PopUpNotificationDoiGem).Required();
  schema.Field("StarReceived", &Self::StarReceived).Required();
  schema.Field("dialogNofticationExchangeModule", &Self::dialogNofticationExchangeModule).Required();
  schema.Field("moduleReceived", &Self::moduleReceived).Required();
  schema.Field("isSpawnUI", &Self::isSpawnUI);
  schema.Field("typeSpawnUIObj", &Self::typeSpawnUIObj);
  schema.Field("parrentStarSpawnUI", &Self::parrentStarSpawnUI);
  schema.Field("rectCloneStarSpawnUI", &Self::rectCloneStarSpawnUI);
  schema.Operation("ExchangeGemToStar", &Self::ExchangeGemToStar);
  schema.Operation("ExchangeGemToModule", &Self::ExchangeGemToModule);
}

void ShopManager::OnStart() {
  // The labels are filled in pairs up to the end of the shorter list: four gold labels with three
  // gem labels fill three rows. The scene's lists, not the table's length, set how many rows are
  // shown.
  for (int i = 0; i < std::min(std::ssize(stars), std::ssize(gems)); ++i) {
    stars[i]->SetNumber(ShopGoldSheet::Get(i).goldNumber);
    gems[i]->SetNumber(ShopGoldSheet::Get(i).gemNumber);
  }
  for (int i = 0; i < std::min(std::ssize(modules), std::ssize(gemToModules)); ++i) {
    modules[i]->SetNumber(ShopModuleSheet::Get(i).moduleNumber);
    gemToModules[i]->SetNumber(ShopModuleSheet::Get(i).gemNumber);
  }
}

void ShopManager::OnDisable() {
  // Closed here so that an old notice is not still open at the next visit.
  PopUpNotGem->SetActive(false);
  // Leaving the menu disables the shop too, when the hangar may be gone already.
  if (const auto hangar = StepBarSelectPlane::Instance()) hangar->CheckNotify();
}

bool ShopManager::PayGems(int gemNumber) const {
  const auto wallet = GameUnit::Instance();
  // A balance equal to the price is enough: 50 gems pay for a row of 50. `MinusGem` may still
  // refuse after that test, and both refusals end in the same notice.
  if (wallet->GemNumber() < gemNumber || !wallet->MinusGem(gemNumber)) {
    PopUpNotGem->SetActive(true);
    return false;
  }
  return true;
}

void ShopManager::ExchangeGemToStar(int index) {
  const ShopGoldSheet& row = ShopGoldSheet::Get(index);
  // A refused payment leaves before anything is added or logged, so there is nothing to undo.
  if (!PayGems(row.gemNumber)) return;
  GameUnit::Instance()->AddStar(row.goldNumber);
  PopUpNotificationDoiGem->SetActive(true);
  // Only the gold exchange has a flight of coins, and `isSpawnUI` can turn it off without touching
  // the exchange.
  if (isSpawnUI) FlyGold(index);
  StarReceived->SetNumber(row.goldNumber);
  LogExchange(ResourceGetKey::GetIDGoldExchange(index), ResourceConstants::CURRENCY_GOLD, row.goldNumber,
              row.gemNumber);
}

// Takes the same steps as `ExchangeGemToStar`, with the module table and its own notice, but
// without a flight.
void ShopManager::ExchangeGemToModule(int index) {
  const ShopModuleSheet& row = ShopModuleSheet::Get(index);
  if (!PayGems(row.gemNumber)) return;
  GameUnit::Instance()->AddModule(row.moduleNumber);
  dialogNofticationExchangeModule->SetActive(true);
  moduleReceived->SetNumber(row.moduleNumber);
  LogExchange(ResourceGetKey::GetIDModuleExchange(index), ResourceConstants::CURRENCY_MODULE, row.moduleNumber,
              row.gemNumber);
}

void ShopManager::FlyGold(int index) const {
  const auto money = PoolSpawnMoney::Instance();
  // The effect needs the pool, a template, and both a parent and a rectangle at this index. With
  // four parents and three rectangles, index 3 flies nothing; the gold has been added by then, so
  // only the effect is lost.
  if (!money || typeSpawnUIObj.empty() || index >= std::ssize(parrentStarSpawnUI) ||
      index >= std::ssize(rectCloneStarSpawnUI)) {
    return;
  }
  // The first template serves all rows; only the parent and the place depend on the index.
  const auto group = money->SpawnUI(typeSpawnUIObj[0], parrentStarSpawnUI[index], *rectCloneStarSpawnUI[index]);
  if (const auto flight = group->Get<AnimMoneyUICtrl>()) flight->RunAnim();
}
