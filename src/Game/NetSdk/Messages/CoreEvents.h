/*
 * Gives each event name one program-wide object that message classes take as a template argument.
 * `ClientMessage` and `ServerMessage` accept a `const std::string_view&`, so the names must be
 * objects with static storage, and `inline` makes them the same object in every source file that
 * includes them. The argument comes back from `GetEvent`, which `NetManager` uses both to emit a
 * message and to register the handler for an incoming one.
 */
#pragma once

#include <string_view>

/// The event names of the session, the configuration and the logs.
namespace TesNet::CoreEvents {

// The value is what travels, while the identifier only matters in C++.
inline constexpr std::string_view CS_INIT_SESSION = "cs_init_session";
inline constexpr std::string_view SC_INIT_SESSION = "sc_init_session";
inline constexpr std::string_view CS_UPDATE_ACCOUNT = "cs_update_account";
inline constexpr std::string_view SC_UPDATE_ACCOUNT_RSP = "sc_update_account_rsp";
inline constexpr std::string_view CS_FORCE_CLOSE = "cs_force_close";
inline constexpr std::string_view CS_FORCE_UPDATE_VERSION = "cs_force_update_version";
inline constexpr std::string_view SC_FORCE_CLOSE = "sc_force_close";
inline constexpr std::string_view SC_FORCE_UPDATE_VERSION = "sc_force_update_version";
inline constexpr std::string_view CS_LEVEL_LOG = "cs_level_log";
inline constexpr std::string_view CS_RESOURCE_LOG = "cs_resource_log";
inline constexpr std::string_view CS_AD_LOG = "cs_ad_log";
inline constexpr std::string_view CS_UPDATE_AD_LOG = "cs_update_ad_log";
inline constexpr std::string_view CS_LOAD_GAME_LOG = "cs_load_game_log";
inline constexpr std::string_view SC_AD_LOG = "sc_ad_log";
inline constexpr std::string_view SC_UPDATE_AD_LOG = "sc_update_ad_log";
inline constexpr std::string_view SC_LOAD_GAME_LOG = "sc_load_game_log";
inline constexpr std::string_view SC_CLIENT_CONFIG = "sc_client_config";
inline constexpr std::string_view SC_MEDIATION_INFO = "sc_mediation_info";

}  // namespace TesNet::CoreEvents
