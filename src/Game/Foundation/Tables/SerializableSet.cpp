/*
 * Reads a table's rows from its CSV file: with the default folder, `Rows("x")` parses
 * `tables/x.csv`.
 */
#include "Game/Foundation/Tables/SerializableSet.h"

#include <fmt/format.h>

#include "Engine/Core/Content.h"
#include "Engine/Core/Csv.h"

Engine::Value::List SerializableSet::Rows(std::string_view table) const {
  const std::string file = fmt::format("{}/{}.csv", folder, table);
  return Engine::ParseCsv(Engine::Content::ReadText(file), Engine::Content::Locate(file).value_or(file));
}
