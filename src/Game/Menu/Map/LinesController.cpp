/*
 * Paints the dots of the map's road lit or grey, by comparing the level each stretch leads to with
 * the highest unlocked level that LevelsMap holds.
 */
#include "Game/Menu/Map/LinesController.h"

#include "Engine/Render/Visual.h"
#include "Engine/Scene/Describe.h"
#include "Game/Menu/Map/LevelsMap.h"

REGISTER_COMPONENT(LinesController);

void LinesController::Describe(Engine::Schema<LinesController>& schema) {
  schema.Field("lines", &LinesController::lines);
  schema.Field("spriteDot", &LinesController::spriteDot).Required();
  schema.Field("spriteDotGrey", &LinesController::spriteDotGrey).Required();
}

void LinesController::OnWake() {
  if (lines.empty()) lines = Owner().Children();
}

void LinesController::UpdateLines() { DrawLines(LevelsMap::Instance()->LevelHighest); }

void LinesController::DrawLines(int current) {
  for (int i = 0; i < std::ssize(lines); ++i) {
    const int leadsTo = i + 2;
    for (const auto& dot : lines[i]->Children()) {
      dot->Get<Engine::Visual>()->SetSprite(leadsTo <= current ? spriteDot : spriteDotGrey);
    }
  }
}
