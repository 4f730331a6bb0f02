/*
 * Spawns the warning marker each time the component is enabled in the scene "Demo" or "Level1",
 * and passes a cue on to the subscribers of TutorialSkill.
 */
#include "Game/Stages/Waves/UpdateWarning.h"

#include "Engine/Motion/Pool.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Menu/Tutorial/TutorialSkill.h"

namespace {

constexpr Engine::Vec2 kWarningPlace{0, 4};

}  // namespace

REGISTER_COMPONENT(UpdateWarning);

void UpdateWarning::Describe(Engine::Schema<UpdateWarning>& schema) {
  schema.Field("Warning", &UpdateWarning::Warning).Required();
  schema.Operation("ShowTutorialSkill", &UpdateWarning::ShowTutorialSkill);
}

// Only where the player is new to the game.
void UpdateWarning::OnEnable() {
  const std::string& scene = Engine::Scenes::ActiveName();
  if (scene == "Demo" || scene == "Level1") Engine::Pool::Named("ItemPool")->Spawn(Warning, kWarningPlace);
}

void UpdateWarning::ShowTutorialSkill() {
  // Without a subscriber the cue is dropped, not kept for later.
  if (TutorialSkill::ShowTutorialSkill.HasSubscribers()) TutorialSkill::ShowTutorialSkill.Raise();
}
