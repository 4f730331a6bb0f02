/*
 * Turns the rows of the table asset into the static dictionaries of the sheet types. `TableOf`
 * wraps each row type in a `Table` of plain function pointers, so that loading, replacing and
 * checking can walk one list without knowing the types. Loading and replacing write to the shared
 * dictionaries and stop at the first bad row, while checking only reads and goes on to the next
 * table. A new sheet type takes part in all three once it is listed in `Tables`.
 */
#include "Game/Foundation/Tables/Deserializer.h"

#include <set>

#include <fmt/format.h>

#include "Engine/Core/ContentCheck.h"
#include "Engine/Core/Schema.h"
#include "Game/Foundation/Tables/AircraftSheets.h"
#include "Game/Foundation/Tables/BattleSheets.h"
#include "Game/Foundation/Tables/OnlineSheets.h"
#include "Game/Foundation/Tables/RewardSheets.h"
#include "Game/Foundation/Tables/ShopSheets.h"
#include "Game/Foundation/Tables/WeaponSheets.h"

namespace {

const Engine::ContentCheck kTablesCheck([] { Deserializer::Check({}); });

/// A row's key is its first field.
int KeyOf(const Engine::Value& row, const Engine::Description& description) {
  // The order of the `Field` calls in a sheet's `Describe` decides this, so moving another field
  // to the front changes the key of the whole table.
  const std::string_view column = description.Fields().front().name;
  if (row[column].IsNull()) row.Fail(fmt::format("the key column '{}' is missing", column));
  return row[column].AsInt();
}

[[noreturn]] void FailDuplicate(const Engine::Value& row, int key) { row.Fail(fmt::format("duplicate key {}", key)); }

void CheckColumnsAndKeys(const Engine::Value::List& rows, const Engine::Description& description) {
  std::set<int> keys;
  for (const Engine::Value& row : rows) {
    for (const Engine::FieldInfo& field : description.Fields()) {
      // Compares against null to find an absent column; an empty key cell is left for `KeyOf` to
      // reject.
      if (row.Find(field.name) == nullptr) row.Fail(fmt::format("the column '{}' is missing", field.name));
    }
    const int key = KeyOf(row, description);
    if (!keys.insert(key).second) FailDuplicate(row, key);
  }
  // Keys are distinct by now, so finding 0 to n - 1 among n rows also rules out negative and too
  // large keys. With keys 0, 1 and 3, the search fails at 2, and the error is attached to the row
  // at position 2, which is the one with key 3 if they are in order. An empty table passes.
  for (int key = 0; key < std::ssize(rows); ++key) {
    if (!keys.contains(key)) rows[key].Fail(fmt::format("there is a gap in the keys: no row has key {}", key));
  }
}

}  // namespace

/// One table, with the type of its rows erased.
struct Deserializer::Table {
  std::string_view name;
  const Engine::Description& description;
  // These can be plain pointers because the lambdas in `TableOf` capture nothing; the row type is
  // fixed by the template instead.
  void (*checkCells)(const Engine::Value& row);
  void (*add)(const Engine::Value& row);
  void (*clear)();
};

template <class Row>
Deserializer::Table Deserializer::TableOf(std::string_view name) {
  return {
      .name = name,
      .description = Engine::DescriptionOf<Row>(),
      .checkCells = [](const Engine::Value& row) { Engine::FromValue<Row>(row); },
      .add =
          [](const Engine::Value& row) {
            const int key = KeyOf(row, Engine::DescriptionOf<Row>());
            // `emplace` leaves an existing row as it was, so a duplicate is reported without
            // overwriting anything. Rows added before the failure stay in the dictionary.
            if (!Sheet<Row>::dictionary.emplace(key, Engine::FromValue<Row>(row)).second) FailDuplicate(row, key);
          },
      .clear = [] { Sheet<Row>::dictionary.clear(); },
  };
}

std::span<const Deserializer::Table> Deserializer::Tables() {
  // Static because the returned span points into this array; it is built on the first call.
  static const Table inLoadingOrder[] = {
      TableOf<AchievementSheet>("Achievements"),
      TableOf<WingmanInfoSheet>("WingmanInfos"),
      TableOf<AirCraftInfoSheet>("AirCraftInfos"),
      TableOf<PvPRankBaseSheet>("PvPRankBases"),
      TableOf<PvPBonusTrophySheet>("PvPBonusTrophys"),
      TableOf<PvPChestInfoSheet>("PvPChestInfos"),
      TableOf<EnemyUpgradeSheet>("EnemyUpgrades"),
      TableOf<DailyQuestSheet>("DailyQuests"),
      TableOf<EventModeConfigSheet>("EventModeConfigs"),
      TableOf<EventRewardItemConfigSheet>("EventRewardItemConfigs"),
      TableOf<LuckyBoxSheet>("LuckyBoxs"),
      TableOf<RewardWhenCompleteMissionSheet>("RewardWhenCompleteMissions"),
      TableOf<ShopGoldSheet>("ShopGolds"),
      TableOf<ShopGemSheet>("ShopGems"),
      TableOf<ShopPackSheet>("ShopPacks"),
      TableOf<ShopModuleSheet>("ShopModules"),
      TableOf<SocialInteractionSheet>("SocialInteractions"),
      TableOf<SpinSheet>("Spins"),
      TableOf<StarChestRewardSheet>("StarChestRewards"),
      TableOf<UpgradeBulletDamageSheet>("UpgradeBulletDamages"),
      TableOf<UpgradeFuelSheet>("UpgradeFuels"),
      TableOf<UpgradeWingManSheet>("UpgradeWingMans"),
      TableOf<UpgradeItemSheet>("UpgradeItems"),
      TableOf<FreeGiftSheet>("FreeGifts"),
      TableOf<SupplyFreeGiftChestSheet>("SupplyFreeGiftChests"),
      TableOf<FocusWeaponSheet>("FocusWeapons"),
      TableOf<SpreadWeaponSheet>("SpreadWeapons"),
      TableOf<FlameWeaponSheet>("FlameWeapons"),
      TableOf<RocketWeaponSheet>("RocketWeapons"),
      TableOf<AssaultDifficultySheet>("AssaultDifficultys"),
      TableOf<AssaultRewardSheet>("AssaultRewards"),
      TableOf<InterceptDifficultySheet>("InterceptDifficultys"),
      TableOf<InterceptRewardSheet>("InterceptRewards"),
  };
  return inLoadingOrder;
}

void Deserializer::Deserialize(const SerializableSet& set) {
  for (const Table& table : Tables()) std::ranges::for_each(set.Rows(table.name), table.add);
}

void Deserializer::Replace(std::string_view table, const Engine::Value::List& rows) {
  const auto found = std::ranges::find(Tables(), table, &Table::name);
  // An unknown name is refused before any table is cleared.
  if (found == Tables().end()) throw std::invalid_argument(fmt::format("there is no table named '{}'", table));
  // The old rows must go first, or their keys would make the new ones fail as duplicates. If a new
  // row is malformed, the table is left with just the rows before it.
  found->clear();
  std::ranges::for_each(rows, found->add);
}

void Deserializer::Check(const SerializableSet& set) {
  for (const Table& table : Tables()) {
    // Each table has its own `Try`, so a fault ends the check of that table and the rest are still
    // examined.
    Engine::ContentCheck::Try([&] {
      const Engine::Value::List rows = set.Rows(table.name);
      std::ranges::for_each(rows, table.checkCells);
      CheckColumnsAndKeys(rows, table.description);
    });
  }
}
