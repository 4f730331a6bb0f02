/*
 * Keeps the difficulty marks and the star count in line with ShowPopUpChoose::modePlay.
 */
#include "Game/Menu/Map/DifficultyTabs.h"

#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Text.h"
#include "Game/Menu/Map/LevelsMap.h"
#include "Game/Menu/ShowPopUpChoose.h"

namespace {

constexpr int kStarsPerDifficulty = 3 * LevelsMap::kLevelCount;

}  // namespace

REGISTER_COMPONENT(DifficultyTabs);

void DifficultyTabs::Describe(Engine::Schema<DifficultyTabs>& schema) {
  schema.Field("marks", &DifficultyTabs::marks).Required();
  schema.Field("stars", &DifficultyTabs::stars).Required();
}

void DifficultyTabs::OnLateUpdate() {
  // Compares the static mode each frame, so a change made elsewhere is picked up without an event,
  // and the stars are counted again only when it differs. A change in stars alone does not refresh
  // the text until the next OnEnable.
  if (shown_ != ShowPopUpChoose::modePlay) Refresh();
}

void DifficultyTabs::Refresh() {
  shown_ = ShowPopUpChoose::modePlay;
  for (int mode = 0; mode < std::ssize(marks); ++mode) marks[mode]->SetActive(mode == shown_);
  stars->SetText(Engine::Format("{0}/{1}", LevelsMap::MedalsAtMode(shown_), kStarsPerDifficulty));
}
