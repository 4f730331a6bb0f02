/*
 * Shows tapObject whenever ShowTutorialSkill is raised, until OnClickSkill sets isClickedSkill and
 * hides it again.
 */
#include "Game/Menu/Tutorial/TutorialSkill.h"

#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(TutorialSkill);

void TutorialSkill::Describe(Engine::Schema<TutorialSkill>& schema) {
  schema.Field("tapObject", &TutorialSkill::tapObject).Required();
  schema.Field("isClickedSkill", &TutorialSkill::isClickedSkill);
  schema.Operation("OnClickSkill", &TutorialSkill::OnClickSkill);
}

void TutorialSkill::OnStart() { ShowTutorialSkill.Subscribe(this, &TutorialSkill::Show); }

void TutorialSkill::Show() {
  if (!isClickedSkill && !tapObject->IsActive()) tapObject->SetActive(true);
}

void TutorialSkill::OnClickSkill() {
  // Set even when the hint is not up, so a skill used early keeps it from appearing later.
  isClickedSkill = true;
  if (tapObject->IsActive()) tapObject->SetActive(false);
}
