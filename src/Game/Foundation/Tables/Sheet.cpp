/*
 * Throws for `Sheet::Get`, which `GetClamped` also reaches on an empty table, by asking for key 0.
 */
#include "Game/Foundation/Tables/Sheet.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Core/TypeName.h"

void FailMissingRow(const std::type_info& sheet, int key) {
  throw std::out_of_range(fmt::format("{} has no row with key {}", Engine::TypeName(sheet), key));
}
