/*
 * Counts presses in a hot corner and, once there are enough, draws stacked buttons that grant
 * levels, aircraft, currency and crafts. Each update does one or the other: while `_active` is
 * false `CountPress` looks for a press, and while it is true `DrawMenu` draws the buttons and runs
 * the pressed one, until the close button clears the flag. The level button walks forward from
 * `_lvIncrease`, which `OnStart` takes from the saved progress, so repeated presses complete
 * successive groups of levels.
 */
#include "Game/Foundation/Debug/Cheat.h"

#include <functional>
#include <string>

#include "Engine/Input/Input.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Gui.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Map/LevelsMap.h"

using Vuzad::Data::AirCraftHandler;
using Vuzad::Data::AirCraftKind;
using Vuzad::Data::GameUnit;

namespace {

constexpr float kButtonWidth = 200;
constexpr float kButtonHeight = 50;
constexpr int kNormalCode = 100;
constexpr int kNormal = 0;
constexpr int kFirstNewAircraft = 6;

// Runs the action for kind 6 up to, but not including, `NUMBER_OF_AIRCRAFT`, so kinds 0 to 5 are
// passed over.
void ForNewAircraft(const std::function<void(AirCraftKind)>& action) {
  for (int kind = kFirstNewAircraft; kind < AirCraftHandler::NUMBER_OF_AIRCRAFT; ++kind) {
    action(static_cast<AirCraftKind>(kind));
  }
}

}  // namespace

REGISTER_COMPONENT(Cheat);

void Cheat::Describe(Engine::Schema<Cheat>& schema) {
  using Self = Cheat;
  schema.Field("ActivateAreaSize", &Self::ActivateAreaSize);
  schema.Field("ClicksCount", &Self::ClicksCount);
  schema.Field("_clickCounter", &Self::_clickCounter);
  schema.Field("_active", &Self::_active);
  schema.Field("_lvIncrease", &Self::_lvIncrease);
}

// The counter and the level are overwritten here, whatever they held before, while `_active` keeps
// its value. A highest level of 50 becomes 53, which is beyond the limit in `OpenNextLevels` and
// leaves that button nothing to do.
void Cheat::OnStart() {
  _clickCounter = 0;
  const int highest = ClientDataCache::LevelHighestNormalMode();
  _lvIncrease = highest == kLastLevel ? kPastTheLastLevel : highest;
}

bool Cheat::InHotCorner(Engine::Vec2 point) const {
  const Engine::Vec2 screen = Engine::Screen::kSize;
  // Both sides are measured from the width, so the corner is a square: at 0.1 and a width of 720
  // it is 72 by 72.
  const float side = ActivateAreaSize * screen.x;
  // The point counts upwards from the bottom, so its distance from the top is the height less y.
  return point.x <= side && screen.y - point.y <= side;
}

void Cheat::OnUpdate() {
  if (_active) {
    DrawMenu();
    return;
  }
  CountPress();
}

void Cheat::CountPress() {
  if (!Engine::Input::PointerWentDown() || !InHotCorner(Engine::Input::PointerPosition())) return;
  // Presses elsewhere neither count nor start the count again, and there is no time limit.
  if (++_clickCounter < ClicksCount) return;
  // Starting again from 0 means that a closed menu needs the full number of presses to open again.
  _clickCounter = 0;
  _active = true;
}

void Cheat::DrawMenu() {
  const std::pair<const char*, std::function<void()>> items[] = {
      {"Close Cheat Menu", [this] { _active = false; }},
      {"Open Next 5 Level", [this] { OpenNextLevels(); }},
      {"Open All Aircaft", [this] { OpenAllAircraft(); }},
      {"Add 1k Gems", [] { GameUnit::Instance()->AddGem(1000); }},
      {"Add 100k Gold", [] { GameUnit::Instance()->AddStar(100000); }},
      {"Add 1k Items", [this] { AddEventItems(); }},
      {"Add 5 Normalbox Seen Ads",
       [] {
         // The setter takes the new total and not an increase, so the present count is read first.
         ClientDataCache::SetFreeGift_Reward_Ads_Count_NormalBox_Seen(
             ClientDataCache::FreeGift_Reward_Ads_Count_NormalBox_Seen() + 5);
       }},
      {"Add 5 Epicbox Seen Ads",
       [] {
         ClientDataCache::SetFreeGift_Reward_Ads_Count_EpicBox_Seen(
             ClientDataCache::FreeGift_Reward_Ads_Count_EpicBox_Seen() + 5);
       }},
      {"Add 100000 Modules", [] { GameUnit::Instance()->AddModule(100000); }},
      {"Add 100 All AC Crafts", [this] { AddCraftsToLastAircraft(); }},
      {"Add 50 All WM Crafts", [this] { AddWingmanCraftsToLastAircraft(); }},
  };
  // The buttons are drawn anew on every update. Closing the menu only clears the flag, so the rest
  // of this round is still drawn.
  for (const auto& [name, action] : items) {
    if (Engine::Gui::StackedButton(std::string("Cheat: ") + name, kButtonWidth, kButtonHeight)) action();
  }
}

void Cheat::OpenNextLevels() {
  // From 12 this completes 12 to 16 and leaves 17 for the next press; from 48 it stops after 50.
  for (int i = 0; i < kLevelsAtOnce && _lvIncrease <= kLastLevel; ++i) {
    LevelsMap::CompleteLevel(_lvIncrease, kNormalCode, kNormal);
    ++_lvIncrease;
  }
}

void Cheat::OpenAllAircraft() {
  const auto handler = AirCraftHandler::Instance();
  // Only the kinds listed here are unlocked, so a further one has to be added by hand.
  for (const AirCraftKind kind : {AirCraftKind::GrummanF6FHellcat, AirCraftKind::GrummanF4FWildcat, AirCraftKind::F100,
                                  AirCraftKind::Xp55, AirCraftKind::Osprey}) {
    handler->UnlockAirCraft(kind);
  }
}

void Cheat::AddEventItems() {
  // TODO: add 1000 to EventInit's CurrentEventItem, unless it or the sum reaches 1000000, once the special event is
  // built.
}

void Cheat::AddCraftsToLastAircraft() {
  ForNewAircraft([](AirCraftKind kind) { AirCraftHandler::Instance()->AddPlaneCraft(kind, 100); });
}

void Cheat::AddWingmanCraftsToLastAircraft() {
  ForNewAircraft([](AirCraftKind kind) { AirCraftHandler::Instance()->AddWingmanCraft(kind, 50); });
}
