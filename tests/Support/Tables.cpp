/*
 * Fills the tables once, taking any row in `AchievementSheet` as the sign that they are loaded,
 * before replacing one.
 */
#include "Support/Tables.h"

#include "Engine/Core/Csv.h"
#include "Game/Foundation/Tables/Deserializer.h"
#include "Game/Foundation/Tables/RewardSheets.h"

void LoadTables() {
  if (AchievementSheet::Count() == 0) Deserializer::Deserialize({});
}

void ReplaceTable(std::string_view table, std::string_view csv) {
  LoadTables();
  Deserializer::Replace(table, Engine::ParseCsv(csv, "fixture"));
}
