#include <chrono>
#include <filesystem>

#include <unistd.h>

#include "Engine/Motion/Pool.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Corvane/Core/LevelManager.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"
#include "Game/Corvane/Core/WaveManager.h"
#include "Game/Endless/EndEndLess.h"
#include "Game/Foundation/Helper.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Platform/Storage/DataFolder.h"
#include "Support/Bench.h"

namespace {

constexpr int kWaves = 30;
constexpr int kWavesAStretch = 10;
/// Far more than thirty waves take.
constexpr int kMostFrames = 60 * 60 * 60;

/// Where the scene's objects come from.
struct Census {
  int all = 0;
  /// Copies made by pools, with everything inside them, wherever they are.
  int pooled = 0;
  /// The waves below the level, apart from pooled enemies inside them.
  int inWaves = 0;
};

bool IsPooledCopy(const Engine::Object& object, const std::vector<Engine::Ref<Engine::Pool>>& pools) {
  const Engine::Ref<Engine::Object> ref(const_cast<Engine::Object*>(&object));
  return std::ranges::any_of(pools, [&](const auto& pool) { return pool->IsCopy(ref); });
}

void Count(const Engine::Object& object, Census& census, const std::vector<Engine::Ref<Engine::Pool>>& pools,
           bool pooled, bool inWave) {
  pooled = pooled || IsPooledCopy(object, pools);
  inWave = inWave || object.Get<Corvane::WaveManager>();
  ++census.all;
  if (pooled) {
    ++census.pooled;
  } else if (inWave) {
    ++census.inWaves;
  }
  for (const auto& child : object.ChildList()) Count(*child, census, pools, pooled, inWave);
}

Census TakeCensus() {
  Census census;
  const auto pools = Engine::Scenes::FindAll<Engine::Pool>(Engine::Search::IncludeInactive);
  for (const Engine::Object* root : Engine::Scenes::Roots())
    if (root) Count(*root, census, pools, false, false);
  return census;
}

/// The plane loses no health, as under the scripted player's shield.
void Shield() {
  if (const auto health = Corvane::QuickAccess::Player::Health()) health->playerCanTakeDamage = false;
}

/// Thirty waves of an assault, with the plane shielded and firing ahead. The cost of a frame must not grow from one
/// stretch of ten waves to the next, and the objects that the scene gains must all be generated waves or pooled copies.
void Assault(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / ("veldra-bench-" + std::to_string(getpid()));
  Platform::DataFolder::Open(data);
  Engine::Instantiate(Engine::Template::Load("Services"));
  RunFrames(2);
  ShowPopUpChoose::theStarterWaveCleared = 0;
  Helper::isAssaultMode = true;
  Engine::Scenes::Load("EndLess");
  RunFrames(2);

  using Clock = std::chrono::steady_clock;
  double seconds[kWaves / kWavesAStretch] = {};
  int frames[kWaves / kWavesAStretch] = {};
  Census first, middle, last;
  for ([[maybe_unused]] auto iteration : state) {
    for (int frame = 0; frame < kMostFrames && EndEndLess::waveCleared < kWaves; ++frame) {
      const int stretch = EndEndLess::waveCleared / kWavesAStretch;
      if (stretch == 1 && frames[1] == 0) first = TakeCensus();
      if (stretch == 2 && frames[2] == 0) middle = TakeCensus();
      Shield();
      const auto start = Clock::now();
      RunFrames(1);
      seconds[stretch] += std::chrono::duration<double>(Clock::now() - start).count();
      ++frames[stretch];
    }
    last = TakeCensus();
  }
  for (int stretch = 0; stretch < kWaves / kWavesAStretch; ++stretch) {
    const std::string waves =
        std::to_string(stretch * kWavesAStretch + 1) + "_" + std::to_string((stretch + 1) * kWavesAStretch);
    state.counters["ms_a_frame_waves_" + waves] = 1000 * seconds[stretch] / frames[stretch];
  }
  state.counters["waves_cleared"] = EndEndLess::waveCleared;
  state.counters["game_minutes"] = (frames[0] + frames[1] + frames[2]) * Engine::Time::kStep / 60;
  // Over waves 11 to 20, and 21 to 30.
  const auto gained = [&](const Census& from, const Census& to, const std::string& stretch) {
    state.counters["objects_gained_" + stretch] = to.all - from.all;
    state.counters["in_waves_" + stretch] = to.inWaves - from.inWaves;
    state.counters["in_pools_" + stretch] = to.pooled - from.pooled;
    state.counters["elsewhere_" + stretch] =
        (to.all - to.inWaves - to.pooled) - (from.all - from.inWaves - from.pooled);
  };
  gained(first, middle, "11_20");
  gained(middle, last, "21_30");
  int kills = 0;
  for (const auto& [id, count] : Corvane::LevelManagerCore::enemyKilled) kills += count;
  state.counters["kills"] = kills;
  state.counters["waves_made"] =
      static_cast<double>(Engine::Scenes::Find<Corvane::LevelManager>()
                              ->Owner()
                              .GetAllInChildren<Corvane::WaveManager>(Engine::Search::IncludeInactive)
                              .size());

  Helper::isAssaultMode = false;
  ClearScene();
  Platform::DataFolder::Close();
  std::filesystem::remove_all(data);
}

BENCHMARK(Assault)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
