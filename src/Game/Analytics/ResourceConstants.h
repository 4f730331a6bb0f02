/*
 * Supplies fixed words that fit the `std::string_view` parameters of `LogManager::LogResource`.
 * Being `inline constexpr`, each has a single definition however many sources include it, and a
 * view of a literal stays valid for the whole run.
 */
#pragma once

#include <string_view>

/// The words of the resource logs: flows, currencies, item types and item ids.
namespace ResourceConstants {

// The flow words give the direction: a source brings a resource in and a sink takes it out.
inline constexpr std::string_view FLOWTYPE_SOURCE = "source";
inline constexpr std::string_view FLOWTYPE_SINK = "sink";

inline constexpr std::string_view CURRENCY_GEM = "gem";
inline constexpr std::string_view CURRENCY_GOLD = "gold";
inline constexpr std::string_view CURRENCY_MODULE = "module";

inline constexpr std::string_view ITEM_SHOP_EXCHANGE = "shop_exchange";
inline constexpr std::string_view ITEM_SUPPLY_FREEGIFT = "supply_freegift";
inline constexpr std::string_view ITEM_SUPPLY_LUCKYWHEEL = "supply_luckywheel";
inline constexpr std::string_view ITEM_UPGRADE_AIRCRAFT = "upgrade_aircraft";
inline constexpr std::string_view ITEM_BUY_AIRCRAFT = "buy_aircraft";
inline constexpr std::string_view ITEM_BUY_WINGMAN = "buy_wingman";
// The value turns the constant's word order around: "advanced_upgrade", next to "upgrade_aircraft"
// above. Look for the value, not the constant's name, in the logs.
inline constexpr std::string_view ITEM_UPGRADE_ADVANCED = "advanced_upgrade";
inline constexpr std::string_view ITEM_EVENT_REWARD = "event_reward";
inline constexpr std::string_view ITEM_DAILY_REWARD = "daily_reward";
inline constexpr std::string_view ITEM_QUEST = "quest";
inline constexpr std::string_view ITEM_ACHIEVEMENT = "achievement";
// This word is also the start of the next one, so a search by prefix finds both. Compare the whole
// word to tell them apart.
inline constexpr std::string_view ITEM_PLAY_COMPLETE_LEVEL = "play_complete_level";
inline constexpr std::string_view ITEM_PLAY_COMPLETE_LEVEL_MULTIPLY = "play_complete_level_multiply";
inline constexpr std::string_view ITEM_PLAY_MODE = "play_mode";
/// The hourly reward's gold, which the game pays on top of the countdown.
inline constexpr std::string_view ITEM_TIME_REWARD = "time_reward";

// The `_ID` suffix marks words for the `itemId` argument; those without it are for `itemType`.
inline constexpr std::string_view ITEM_SUPPLY_GEMGOLD_ID = "gemgold";
inline constexpr std::string_view ITEM_PLAY_ASSAULT_ID = "assault";
inline constexpr std::string_view ITEM_PLAY_INTERCEPT_ID = "intercept";

}  // namespace ResourceConstants
