/*
 * Gives the message types the names they travel under: a ClientMessage or ServerMessage takes one
 * of these as its template argument. The prefix cs_ usually marks a request and sc_ a reply, but
 * the template decides the direction, not the prefix. Changing a string changes the protocol,
 * while renaming a constant touches only the code.
 */
#pragma once

#include <string_view>

/// The event names of the game's own messages, spelled as the server spells them.
namespace BrimwellTarnel::Network::Events {

inline constexpr std::string_view CS_MULTIPLAYER = "cs_multiplayer";
inline constexpr std::string_view SC_MULTIPLAYER = "sc_multiplayer";
// A typical pair: CSReceiveChest goes out under the first name with a mode, and SCReceiveChest
// comes in under the second with that mode and the chests left.
inline constexpr std::string_view CS_RECEIVE_CHEST = "cs_receive_chest";
inline constexpr std::string_view SC_RECEIVE_CHEST = "sc_receive_chest";
inline constexpr std::string_view CS_FIND_MATCH_PVP = "cs_find_match_pvp";
inline constexpr std::string_view SC_FIND_MATCH_PVP = "sc_find_match_pvp";
inline constexpr std::string_view CS_CANCEL_FIND_MATCH_PVP = "cs_cancel_find_match_pvp";
inline constexpr std::string_view SC_CANCEL_FIND_MATCH_PVP = "sc_cancel_find_match_pvp";
// SCJoinRoomNotify travels under this exact spelling. Altering the string to match the type's name
// would part it from the server's.
inline constexpr std::string_view SC_JOIN_ROOM_NOITY = "sc_join_room_noity";
inline constexpr std::string_view SC_GENERATE_MAP_INFO = "sc_generate_map_info";
inline constexpr std::string_view CS_LOAD_GAME_HANDLE = "cs_load_game_handle";
inline constexpr std::string_view SC_LOAD_GAME_HANDLE = "sc_load_game_handle";
inline constexpr std::string_view SC_LOAD_GAME_FAILED_NOTIFY = "sc_load_game_failed_notify";
inline constexpr std::string_view SC_START_MATCH = "sc_start_match";
inline constexpr std::string_view CS_UPDATE_PLAYER_SCORE = "cs_update_player_score";
inline constexpr std::string_view SC_UPDATE_PLAYER_SCORE = "sc_update_player_score";
inline constexpr std::string_view CS_UPDATE_PLAYER_LIVE = "cs_update_player_live";
inline constexpr std::string_view SC_UPDATE_PLAYER_LIVE = "sc_update_player_live";
inline constexpr std::string_view CS_FINISH_MATCH = "cs_finish_match";
inline constexpr std::string_view SC_FINISH_MATCH = "sc_finish_match";
inline constexpr std::string_view CS_UPDATE_ROOM_INFO = "cs_update_room_info";
inline constexpr std::string_view SC_UPDATE_ROOM_INFO = "sc_update_room_info";
inline constexpr std::string_view CS_PVP_LEADERBOARD = "cs_pvp_leaderboard";
inline constexpr std::string_view SC_PVP_LEADERBOARD = "sc_pvp_leaderboard";
// CSGetLeaderboard and SCGetLeaderboard both use this name, so it has no sc_ partner.
// CS_CONNECT_FACEBOOK and CS_GET_SPECIAL_EVENT are shared in the same way.
inline constexpr std::string_view CS_GET_LEADERBOARD = "cs_get_leaderboard";
inline constexpr std::string_view CS_CONNECT_FACEBOOK = "cs_connect_facebook";
// These four names without a prefix also serve both directions: GET_RANK, for one, names CSGetRank
// and SCGetRank.
inline constexpr std::string_view ENDLESS_SCORE = "endless_score";
inline constexpr std::string_view EVENT_SCORE = "event_score";
inline constexpr std::string_view FACEBOOK_FRIENDS = "facebook_friends";
inline constexpr std::string_view GET_RANK = "get_rank";
inline constexpr std::string_view SC_APP_VERSION = "sc_app_version";
inline constexpr std::string_view SC_UPDATE_NOTIFY = "sc_update_notify";
inline constexpr std::string_view CS_GET_SPECIAL_EVENT = "cs_get_special_event";

// No message has these.
inline constexpr std::string_view UPDATE_PLAYER = "update_player";
inline constexpr std::string_view LOCAL_LEVEL_VALUE = "local_level_value";
inline constexpr std::string_view CS_PLAYER_ROOM_READY = "cs_player_room_ready";
inline constexpr std::string_view SC_READY_TO_PLAY_PVP = "sc_ready_to_play_pvp";
inline constexpr std::string_view SC_ROOM_EXPIRED = "sc_room_expired";
inline constexpr std::string_view SC_UPDATE_PLAYER_STATUS = "sc_update_player_status";
inline constexpr std::string_view FACEBOOK_CONNECT = "facebook_connect";

}  // namespace BrimwellTarnel::Network::Events
