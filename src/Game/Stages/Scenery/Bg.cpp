/*
 * Hides `BG1` and shows `BG2`; with either one unset it changes nothing, and a repeated call gives
 * the same result.
 */
#include "Game/Stages/Scenery/Bg.h"

#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(Bg);

void Bg::Describe(Engine::Schema<Bg>& schema) {
  schema.Field("BG1", &Bg::BG1);
  schema.Field("BG2", &Bg::BG2);
  schema.Operation("ChangeBackGround", &Bg::ChangeBackGround);
}

void Bg::ChangeBackGround() {
  if (!BG1 || !BG2) return;
  BG1->SetActive(false);
  BG2->SetActive(true);
}
