/*
 * Gives code named functions for the texts it writes into labels, so that a mistyped accessor
 * stops the build. Every accessor passes a literal key to the private Term, which asks the engine
 * again on each call. Nothing is kept here, so a label that was filled earlier shows its old text
 * after a change of language until its owner asks again. The compiler does not check the literals,
 * so a key has to change together with the localization data.
 */
#pragma once

#include <string>
#include <string_view>

/// The texts that code writes into labels, in the current language. Each accessor is spelled like its term.
class ScriptLocalization {
 public:
  // Achievements
  static std::string achievement_mission_1() { return Term("achievement_mission_1"); }
  // The number belongs to the key. A caller with a mission number in a variable has to choose the
  // accessor itself, as Term is private.
  static std::string achievement_mission_2() { return Term("achievement_mission_2"); }
  static std::string achievement_mission_3() { return Term("achievement_mission_3"); }
  static std::string achievement_mission_4() { return Term("achievement_mission_4"); }
  static std::string achievement_mission_5() { return Term("achievement_mission_5"); }
  static std::string achievement_mission_6() { return Term("achievement_mission_6"); }
  static std::string achievement_mission_7() { return Term("achievement_mission_7"); }

  // Daily quests
  static std::string quest_name_2() { return Term("quest_name_2"); }
  // Quest names and their quest_desname texts run in parallel from 2 to 8. There is no accessor
  // for 1, so a quest number cannot be used as an index from 1 or from 0.
  static std::string quest_name_3() { return Term("quest_name_3"); }
  static std::string quest_name_4() { return Term("quest_name_4"); }
  static std::string quest_name_5() { return Term("quest_name_5"); }
  static std::string quest_name_6() { return Term("quest_name_6"); }
  static std::string quest_name_7() { return Term("quest_name_7"); }
  static std::string quest_name_8() { return Term("quest_name_8"); }
  // Has the same number as the quest_name it belongs with. A new quest needs an accessor in both
  // runs.
  static std::string quest_desname_2() { return Term("quest_desname_2"); }
  static std::string quest_desname_3() { return Term("quest_desname_3"); }
  static std::string quest_desname_4() { return Term("quest_desname_4"); }
  static std::string quest_desname_5() { return Term("quest_desname_5"); }
  static std::string quest_desname_6() { return Term("quest_desname_6"); }
  static std::string quest_desname_7() { return Term("quest_desname_7"); }
  static std::string quest_desname_8() { return Term("quest_desname_8"); }
  static std::string quest_reset_in() { return Term("quest_reset_in"); }

  // Community rewards
  static std::string community_btn_invite() { return Term("community_btn_invite"); }
  static std::string community_btn_join() { return Term("community_btn_join"); }
  // From here the button keys are spelled with one m, while invite and join have two. Making them
  // alike in the code alone would ask for other keys.
  static std::string comunity_btn_claim() { return Term("comunity_btn_claim"); }
  static std::string comunity_btn_go() { return Term("comunity_btn_go"); }
  static std::string comunity_btn_like() { return Term("comunity_btn_like"); }
  static std::string comunity_btn_login() { return Term("comunity_btn_login"); }
  static std::string comunity_btn_share() { return Term("comunity_btn_share"); }
  static std::string des_followinstagram_community() { return Term("des_followinstagram_community"); }
  static std::string des_followtwich_community() { return Term("des_followtwich_community"); }
  // The key has a space where the accessor has an underscore, since a C++ name cannot hold a
  // space. It is the one key here that differs from its accessor.
  static std::string des_join_group_community() { return Term("des_join group_community"); }
  static std::string des_likeus_community() { return Term("des_likeus_community"); }
  static std::string des_sharefb_community() { return Term("des_sharefb_community"); }

  // Battle and end screen
  static std::string ingame_introdemo_1() { return Term("ingame_introdemo_1"); }
  // Spelled differently from the first intro key, so the second cannot be had by swapping the
  // number.
  static std::string ingame_introdeomo_2() { return Term("ingame_introdeomo_2"); }
  // The 80 here and the 95 below are parts of the keys. Changing a mission's threshold elsewhere
  // does not change which text is fetched.
  static std::string ingame_name_80hpremail() { return Term("ingame_name_80hpremail"); }
  static std::string ingame_name_destroy95enemy() { return Term("ingame_name_destroy95enemy"); }
  static std::string ingame_name_missioncomplete() { return Term("ingame_name_missioncomplete"); }
  // The mode names carry capitals in their keys, unlike most of the terms around them.
  static std::string name_NORMAL() { return Term("name_NORMAL"); }
  static std::string name_HARD() { return Term("name_HARD"); }
  static std::string name_CRAZY() { return Term("name_CRAZY"); }
  static std::string name_level() { return Term("name_level"); }
  static std::string gold_plus() { return Term("gold_plus"); }

  // Backup aircraft
  static std::string selected() { return Term("selected"); }
  static std::string locked() { return Term("locked"); }
  static std::string dead() { return Term("dead"); }
  static std::string current_have() { return Term("current_have"); }

  // Assault and intercept
  static std::string highest() { return Term("highest"); }
  static std::string wave() { return Term("wave"); }

  // Menu, hangar and shop
  static std::string luckybox_btn_open() { return Term("luckybox_btn_open"); }
  static std::string off_text() { return Term("off_text"); }
  static std::string event_time_start() { return Term("event_time_start"); }
  static std::string upgrade_desNotGems() { return Term("upgrade_desNotGems"); }
  static std::string upgrade_titleNotGems() { return Term("upgrade_titleNotGems"); }
  // Written without an underscore after "ui", and so is its key.
  static std::string uiupgrade_max() { return Term("uiupgrade_max"); }
  static std::string use() { return Term("use"); }
  // A term of its own beside `use`, not a form built from it.
  static std::string used() { return Term("used"); }
  // This key splits "dog_tag", while the charger keys below write it as one word.
  static std::string dog_tag_full() { return Term("dog_tag_full"); }
  static std::string dogtag_charger_status() { return Term("dogtag_charger_status"); }
  static std::string dogtag_charger_description() { return Term("dogtag_charger_description"); }
  static std::string dogtag_charger_by_gem() { return Term("dogtag_charger_by_gem"); }
  static std::string dogtag_charger_buy_dogtag() { return Term("dogtag_charger_buy_dogtag"); }

  // Rewards and the special event
  static std::string event_time() { return Term("event_time"); }
  // The event texts are spread over two groups: event_time_start stands with the menu terms above.
  static std::string event_time_over() { return Term("event_time_over"); }
  static std::string watch_ads_left() { return Term("watch_ads_left"); }
  static std::string supply_freegift_upto() { return Term("supply_freegift_upto"); }
  static std::string elite_aircraft() { return Term("elite_aircraft"); }
  static std::string elite_wingman() { return Term("elite_wingman"); }

  // Online
  static std::string upgrade_title_DMG() { return Term("upgrade_title_DMG"); }
  // These titles have an underscore after "title", unlike upgrade_titleNotGems.
  static std::string upgrade_title_DRONE() { return Term("upgrade_title_DRONE"); }
  static std::string upgrade_title_FUEL() { return Term("upgrade_title_FUEL"); }
  static std::string rank_Marshal() { return Term("rank_Marshal"); }
  static std::string choose_main_ac() { return Term("choose_main_ac"); }
  static std::string choose_backup_ac() { return Term("choose_backup_ac"); }
  static std::string reset_container() { return Term("reset_container"); }
  static std::string timed_out() { return Term("timed_out"); }
  static std::string finding_opponent() { return Term("finding_opponent"); }
  static std::string preparing() { return Term("preparing"); }
  static std::string try_again() { return Term("try_again"); }
  // The groups follow the screens and not the prefixes, so a lucky wheel key can stand among the
  // online terms.
  static std::string luckywheel_btn_cancel() { return Term("luckywheel_btn_cancel"); }

 private:
  // Defined in the source file, which keeps the engine's localization header out of everything
  // that includes this one. Being private, it limits callers to the terms listed above.
  static std::string Term(std::string_view key);
};
