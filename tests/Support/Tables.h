#pragma once

#include <string_view>

/// Fills the tables from the game's content, unless they are filled already.
void LoadTables();

/// Loads the tables, and then swaps one for a fixture that needs only its key and the columns that matter:
/// `ReplaceTable("UpgradeFuels", "id,Hp \n 0,100 \n 1,150")`.
void ReplaceTable(std::string_view table, std::string_view csv);
