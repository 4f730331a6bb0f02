/*
 * Plays a timed cloud wipe as a wave of its own, and swaps the background behind it. StartWave
 * stops the cloud stream and sets a timer for BeginWipe, which sets two more: one for the swap,
 * one for Finish. Finish asks the level manager for the next wave, so this wave lasts until that
 * final timer has run.
 */
#include "Game/Stages/Transitions/WaveChuyenCanhEndLess.h"

#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/LevelManagerCore.h"
#include "Game/Endless/AssaultWaveView.h"
#include "Game/Stages/Scenery/Bg.h"
#include "Game/Stages/Scenery/PoolCloud.h"

namespace {

constexpr float kSecondsToWipe = 2.5f;
constexpr float kWipeStartY = 30;
/// From the start of the wipe.
constexpr float kSecondsToSwap = 1.3f;

}  // namespace

REGISTER_COMPONENT(WaveChuyenCanhEndLess);

void WaveChuyenCanhEndLess::Describe(Engine::Schema<WaveChuyenCanhEndLess>& schema) {
  schema.Extends<Corvane::WaveManager>();
  schema.Field("isMoveCloud", &WaveChuyenCanhEndLess::isMoveCloud);
  schema.Field("typeBgNextWave", &WaveChuyenCanhEndLess::typeBgNextWave);
  schema.Field("isChuyenCanhThapLenCao", &WaveChuyenCanhEndLess::isChuyenCanhThapLenCao);
}

void WaveChuyenCanhEndLess::StartWave() {
  PoolCloud::Instance()->onStop = true;
  Engine::After(*this, kSecondsToWipe, [this] { BeginWipe(); });
}

void WaveChuyenCanhEndLess::BeginWipe() {
  const auto clouds = PoolCloud::Instance();
  const auto cloud = isChuyenCanhThapLenCao ? clouds->cloudMid2 : clouds->cloudMid1;
  cloud->SetPosition({cloud->Position().x, kWipeStartY});
  clouds->Wipe(cloud);
  // Both timers count from here, so kSecondsToSwap has to stay below PoolCloud::kWipeSeconds, or
  // the next wave would begin on the old background.
  Engine::After(*this, kSecondsToSwap, [this] { ShowNextBackground(); });
  Engine::After(*this, PoolCloud::kWipeSeconds, [this] { Finish(); });
}

void WaveChuyenCanhEndLess::ShowNextBackground() const {
  const auto backgrounds = Bg::Instance();
  backgrounds->BG1->SetActive(typeBgNextWave == 1);
  backgrounds->BG2->SetActive(typeBgNextWave != 1);
}

void WaveChuyenCanhEndLess::Finish() const {
  Corvane::LevelManagerCore::Instance()->NextWave();
  // Lifts the stop from StartWave only if isMoveCloud is set.
  PoolCloud::Instance()->onStop = !isMoveCloud;
  AssaultWaveView::OnNewWave.Raise();
}
