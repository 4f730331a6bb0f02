/*
 * Fills in the buttons of the plain level list from saved scores and stars, and plays one unlock
 * animation chosen by a saved number.
 */
#include "Game/Menu/Map/LevelList.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Foundation/Saves/ExtendConstKey.h"
#include "Platform/Storage/Preferences.h"

REGISTER_COMPONENT(Level);
REGISTER_COMPONENT(SelectLevels);
REGISTER_COMPONENT(RotateLevel);

void Level::Describe(Engine::Schema<Level>& schema) {
  schema.Field("number", &Level::number);
  schema.Field("lockImage", &Level::lockImage).Required();
  schema.Field("label", &Level::label).Required();
  schema.Operation("StartLevel", &Level::StartLevel);
}

void Level::OnStart() {
  // Without a score above zero, the lock and the label stay as the content set them.
  if (ClientDataCache::GetScoreX(number) > 0) {  // "Score" + (number - 1)
    lockImage->SetActive(false);
    label->SetNumber(number);
    label->Owner().SetActive(true);
  }
  // Two stars switch on "Star1" and "Star2", and none skips the loop. Stars are never switched off
  // here, so the content has to start with them hidden.
  for (int i = 1, stars = ClientDataCache::GetLevelStarCountX(number); i <= stars; ++i) {
    Owner().Find("Star" + std::to_string(i))->SetActive(true);
  }
}

// The saved number is a position among the animators found below, 0 being the first, so reordering
// those children changes which one plays.
void RotateLevel::OnStart() {
  LevelTop = Platform::Preferences::GetInt(DataPlayerPrefs::KEY_TOP);
  // The game never writes the key, so a number that names no animator comes from an edited store: play nothing.
  const auto animators = Owner().GetAllInChildren<Engine::Animator>();
  if (LevelTop >= 0 && LevelTop < static_cast<int>(animators.size())) animators[LevelTop]->Play("TopLVunlock");
}
