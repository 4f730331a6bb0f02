/*
 * Copies the scene's own settings over the static play state of ShowPopUpChoose as the component
 * wakes.
 */
#include "Game/Stages/Waves/LevelLoadedConfig.h"

#include "Engine/Scene/Describe.h"
#include "Game/Menu/ShowPopUpChoose.h"

REGISTER_COMPONENT(LevelLoadedConfig);

void LevelLoadedConfig::Describe(Engine::Schema<LevelLoadedConfig>& schema) {
  schema.Field("modePlay", &LevelLoadedConfig::modePlay);
  schema.Field("level", &LevelLoadedConfig::level);
  schema.Field("isFightEndless", &LevelLoadedConfig::isFightEndless);
  schema.Field("isFightBoss", &LevelLoadedConfig::isFightBoss);
}

void LevelLoadedConfig::OnWake() {
  ShowPopUpChoose::modePlay = modePlay;
  // A boss or endless fight opens as level 0, whatever level says.
  ShowPopUpChoose::openLevel = isFightBoss || isFightEndless ? 0 : level;
}
