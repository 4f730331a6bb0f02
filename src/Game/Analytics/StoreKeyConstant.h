/*
 * Holds the words that identify a button click in the analytics. The constants and their texts do
 * not match word for word, so a report has to be searched by the text. Changing a text starts a
 * new series in the reports, while renaming a constant leaves them as they are.
 */
#pragma once

#include <string_view>

/// The screen and the buttons that the menu passes to `FirebaseLogger::LogButtonClick`.
namespace StoreKeyConstant {

inline constexpr std::string_view MENU_SCREEN = "Menu";
// The text ends in "UI_Upgrade" where the constant says `UPGRADE_UI`; the other two buttons of
// that screen do the same.
inline constexpr std::string_view BUTTON_OPEN_SHOP_FROM_UPGRADE_UI = "Open_Shop_From_UI_Upgrade";
inline constexpr std::string_view BUTTON_UPGRADE_ITEM = "Upgrade_Item";
// Spelled "Power_Up" here but "PowerUp" in the next text, so a search for one spelling misses the
// other.
inline constexpr std::string_view BUTTON_POWER_UP = "Use_Power_Up";
inline constexpr std::string_view BUTTON_BUY_POWER_UP_FROM_UPGRADE_UI = "Buy_PowerUp_From_UI_Upgrade";
inline constexpr std::string_view BUTTON_SWITCH_PLANE = "Switch_Plane";
inline constexpr std::string_view BUTTON_BUY_PLANE_FROM_UPGRADE_UI = "Buy_Plane_From_UI_Upgrade";
inline constexpr std::string_view BUTTON_OPEN_NORMAL_BOX = "Open_Lucky_Normal_Box";
inline constexpr std::string_view BUTTON_OPEN_EPIC_BOX = "Open_Lucky_Epic_Box";
// The box says "Watch_Video" where the wheel below says "Watch_Ads", though both constants say
// `WATCH_ADS`.
inline constexpr std::string_view BUTTON_OPEN_WATCH_ADS_LUCKY_BOX = "Open_Watch_Video_Lucky_Box";
inline constexpr std::string_view BUTTON_BUY_LUCKY_BOX_NORMAL = "Buy_Lucky_Normal_Box";
inline constexpr std::string_view BUTTON_BUY_LUCKY_BOX_EPIC = "Buy_Lucky_Epic_Box";
inline constexpr std::string_view BUTTON_SWITCH_RUN_WHEEL_AUTO = "Use_Switch_Run_Lucky_Wheel_Auto";
inline constexpr std::string_view BUTTON_OPEN_LUCKY_WHEEL = "Open_Lucky_Wheel";
inline constexpr std::string_view BUTTON_OPEN_WATCH_ADS_LUCKY_WHEEL = "Open_Watch_Ads_Lucky_Wheel";
inline constexpr std::string_view BUTTON_BUY_LUCKY_WHEEL = "Buy_Lucky_Wheel";
// A separate word from "Buy_Lucky_Normal_Box" above: this one names the star as the price.
inline constexpr std::string_view BUTTON_BUY_NORMAL_BOX_BY_STAR = "Buy_Normal_Box_By_Star";
inline constexpr std::string_view BUTTON_BUY_EPIC_BOX_BY_GEM = "Buy_Epic_Box_By_Gem";
inline constexpr std::string_view BUTTON_BUY_LUCKY_WHEEL_BY_STAR = "Buy_Lucky_Wheel_By_Star";

}  // namespace StoreKeyConstant
