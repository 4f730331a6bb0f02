/*
 * Shows a marker when a static event fires, and keeps it hidden once the skill has been pressed.
 */
#include "Game/Stages/Hud/TutorialSkill.h"

#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(TutorialSkill);

void TutorialSkill::Describe(Engine::Schema<TutorialSkill>& schema) {
  schema.Field("marker", &TutorialSkill::marker).Required();
  schema.Operation("SkillPressed", &TutorialSkill::SkillPressed);
}

void TutorialSkill::OnStart() { ShowTutorialSkill.Subscribe(this, &TutorialSkill::Show); }
// The event is static and outlives this component, so the subscription has to end here.
void TutorialSkill::OnDestroy() { ShowTutorialSkill.Unsubscribe(this); }

void TutorialSkill::Show() {
  if (pressed_ || marker->IsActive()) return;
  marker->SetActive(true);
}

void TutorialSkill::SkillPressed() {
  pressed_ = true;
  marker->SetActive(false);
}
