/*
 * Turns the chosen difficulty into two target shares, keeps them in static fields and writes them
 * into the goal texts as percentages. This happens each time the component is enabled.
 */
#include "Game/Stages/End/LevelGoal.h"

#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Localization/ScriptLocalization.h"
#include "Game/Menu/ShowPopUpChoose.h"

namespace {

struct Goals {
  float health, kills;
};
// The row is picked by modePlay, so the order of the rows matters.
constexpr Goals kGoalsByDifficulty[] = {{0.5f, 0.8f}, {0.7f, 0.9f}, {0.8f, 0.95f}};

std::string WithPercent(const std::string& pattern, float share) {
  // A share of 0.7 is shown as 70. Rounding absorbs the small error of a float product.
  return Engine::Format(pattern, Engine::RoundToInt(share * 100));
}

}  // namespace

REGISTER_COMPONENT(LevelGoal);

void LevelGoal::Describe(Engine::Schema<LevelGoal>& schema) {
  schema.Field("completeMissionText", &LevelGoal::completeMissionText).Required();
  schema.Field("hpGoalText", &LevelGoal::hpGoalText).Required();
  schema.Field("killedGoalText", &LevelGoal::killedGoalText).Required();
  schema.Operation("UpdateText", &LevelGoal::UpdateText);
}

void LevelGoal::UpdateText() {
  // A mode outside 0 to 2 keeps the shares already set.
  if (const int mode = ShowPopUpChoose::modePlay; mode >= 0 && mode < std::ssize(kGoalsByDifficulty)) {
    HpPercent = kGoalsByDifficulty[mode].health;
    KilledPercent = kGoalsByDifficulty[mode].kills;
  }
  completeMissionText->SetText(ScriptLocalization::ingame_name_missioncomplete());
  hpGoalText->SetText(WithPercent(ScriptLocalization::ingame_name_80hpremail(), HpPercent));
  killedGoalText->SetText(WithPercent(ScriptLocalization::ingame_name_destroy95enemy(), KilledPercent));
}
