// The campaign as a player meets it: scenes loaded through the game's own routes, levels flown with the plane shielded
// and firing where it stands, and frames drawn without a display.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include <malloc.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include "Engine/Input/Input.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/Template.h"
#include "Game/Corvane/Core/BaseEnemy.h"
#include "Game/Corvane/Core/LevelManager.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Platform/Storage/DataFolder.h"
#include "Support/Bench.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kEasy = 0;
constexpr int kCrazy = 2;
constexpr int kLevels = 50;
/// The loading screen fills its bar in well under this.
constexpr int kMostLoadingFrames = 10 * Engine::Time::kFramesPerSecond;
/// Far longer than any level lasts.
constexpr int kMostLevelFrames = 20 * 60 * Engine::Time::kFramesPerSecond;
/// Longer than a first launch takes to settle.
constexpr int kSettleFrames = 5 * Engine::Time::kFramesPerSecond;
/// How long each level of the fifty is flown, enough for its first waves to come in.
constexpr int kFramesALevel = 20 * Engine::Time::kFramesPerSecond;

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

/// A data folder of its own and the services that the boot scene would keep, for as long as it lives.
class Session {
 public:
  Session() : data_(std::filesystem::temp_directory_path() / ("veldra-bench-" + std::to_string(getpid()))) {
    Platform::DataFolder::Open(data_);
    Engine::Instantiate(Engine::Template::Load("Services"));
    RunFrames(2);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session() {
    ClearScene();
    Platform::DataFolder::Close();
    std::filesystem::remove_all(data_);
  }

 private:
  std::filesystem::path data_;
};

/// How long a load took: the frame that carries it out, and the first picture of the new scene.
struct LoadTime {
  double frame = 0, picture = 0;

  double Total() const { return frame + picture; }
};

LoadTime TimeLoad(const std::string& scene) {
  Engine::Scenes::Load(scene);
  const auto start = Clock::now();
  RunFrames(1);
  const auto built = Clock::now();
  Engine::Renderer::Compose();
  return {Milliseconds(built - start), Milliseconds(Clock::now() - built)};
}

/// The first load's time, its two parts and the mean of the later loads.
void CountLoads(benchmark::State& state, const std::vector<LoadTime>& loads) {
  if (loads.empty()) return;
  state.counters["first_ms"] = loads[0].Total();
  state.counters["first_frame_ms"] = loads[0].frame;
  state.counters["first_picture_ms"] = loads[0].picture;
  double later = 0, slowest = 0;
  for (size_t i = 1; i < loads.size(); ++i) {
    later += loads[i].Total();
    slowest = std::max(slowest, loads[i].Total());
  }
  state.counters["later_ms"] = loads.size() > 1 ? later / static_cast<double>(loads.size() - 1) : 0;
  state.counters["slowest_later_ms"] = slowest;
}

/// What the level popup's Play does, without the price: through "Loading" into the level. False if it never came.
bool StartLevel(int number, int difficulty) {
  ShowPopUpChoose::ChooseCampaignPlay(number, difficulty);
  Engine::Scenes::Load("Loading");
  const std::string level = "Level" + std::to_string(number);
  for (int frame = 0; frame < kMostLoadingFrames; ++frame) {
    RunFrames(1);
    if (Engine::Scenes::ActiveName() == level) return true;
  }
  return false;
}

/// The plane loses no health, as under the scripted player's shield.
void Shield() {
  if (const auto health = Corvane::QuickAccess::Player::Health()) health->playerCanTakeDamage = false;
}

/// A finger held low on the screen that keeps the plane under the lowest enemy on screen, and sweeps from side to side
/// while there is none, so that the plane's fire reaches every enemy that a level holds back until the others die.
class Finger {
 public:
  Finger() {
    Engine::Input::Feed::MovePointer(at_);
    Engine::Input::Feed::PressPointer();
  }
  Finger(const Finger&) = delete;
  Finger& operator=(const Finger&) = delete;
  ~Finger() { Engine::Input::Feed::ReleasePointer(); }

  void Step() {
    ++frame_;
    const float target = LowestEnemyX().value_or(SweepX());
    at_.x += std::clamp(target - at_.x, -kMostPixelsAFrame, kMostPixelsAFrame);
    Engine::Input::Feed::MovePointer(at_);
  }

 private:
  static constexpr float kHeight = 300;
  static constexpr float kMostPixelsAFrame = 12;
  /// Seconds to cross the screen and back.
  static constexpr float kPeriod = 6;
  static constexpr float kMiddle = Engine::Screen::kWidth / 2.0f;

  static std::optional<float> LowestEnemyX() {
    std::optional<Engine::Vec2> lowest;
    for (const auto& enemy : Corvane::LevelManager::aliveEnemy) {
      if (!enemy) continue;
      const Engine::Vec2 at = Engine::Screen::kWorldToPicture.Point(enemy->Owner().Position());
      if (!Engine::Screen::kBounds.Contains(at)) continue;
      if (!lowest || at.y < lowest->y) lowest = at;
    }
    if (!lowest) return std::nullopt;
    return lowest->x;
  }

  float SweepX() const {
    const float phase = static_cast<float>(frame_ * Engine::Time::kStep / kPeriod * 2 * std::numbers::pi);
    return kMiddle + 0.9f * kMiddle * std::sin(phase);
  }

  Engine::Vec2 at_{kMiddle, kHeight};
  int frame_ = 0;
};

bool LevelIsOver() {
  const std::string& scene = Engine::Scenes::ActiveName();
  return scene == "Win" || scene == "Lose";
}

/// What one frame of simulation took, in the time of day and in the processor time of the thread.
struct FrameCost {
  double milliseconds, onThread;
  int frame;
};

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The slowest frame, when it came, and figures that a busy machine moves less: the slowest in the thread's own
/// processor time, which leaves out the time that the thread was put aside or waited on the disk, and the 99.9th
/// percentile, which leaves out the slowest few frames in a thousand.
void ReportSlowest(benchmark::State& state, std::vector<FrameCost> costs) {
  if (costs.empty()) return;
  const auto seconds = [](const FrameCost& cost) { return cost.frame * Engine::Time::kStep; };
  const FrameCost& slowest = std::ranges::max(costs, {}, &FrameCost::milliseconds);
  state.counters["slowest_frame_ms"] = slowest.milliseconds;
  // A frame that is slow at the same moment in every run does real work; one that moves is the machine's.
  state.counters["slowest_at_second"] = seconds(slowest);
  const FrameCost& busiest = std::ranges::max(costs, {}, &FrameCost::onThread);
  state.counters["slowest_thread_ms"] = busiest.onThread;
  state.counters["slowest_thread_at_second"] = seconds(busiest);
  const auto percentile = costs.begin() + static_cast<std::ptrdiff_t>(costs.size() * 999 / 1000);
  std::ranges::nth_element(costs, percentile, {}, &FrameCost::milliseconds);
  state.counters["frame_ms_999th"] = percentile->milliseconds;
}

/// Level 50 on Crazy from the start towards the win, with the plane shielded and steered by a finger. The simulation
/// must run at least 100 times faster than real time with no frame over 4 ms, and no frame may take more than 50 draw
/// batches.
void CrazyLevel50(benchmark::State& state) {
  const Session session;
  // On the menu first, as a player is, so that what a first launch does once a few seconds in (the ad mediation's start
  // and the account's first counters, each a store entry synced to disk) is not taken for a frame of the level.
  TimeLoad("Menu");
  RunFrames(kSettleFrames);
  if (!StartLevel(kLevels, kCrazy)) return state.SkipWithError("Level50 did not load");

  int frames = 0, mostBatches = 0;
  double simulated = 0;
  std::vector<FrameCost> costs;
  float leftmost = 0, rightmost = 0;
  Finger finger;
  for ([[maybe_unused]] auto iteration : state) {
    for (; frames < kMostLevelFrames && !LevelIsOver(); ++frames) {
      Shield();
      finger.Step();
      const double startedOnThread = ThreadMilliseconds();
      const auto start = Clock::now();
      RunFrames(1);
      const double milliseconds = Milliseconds(Clock::now() - start);
      costs.push_back({milliseconds, ThreadMilliseconds() - startedOnThread, frames});
      simulated += milliseconds;
      if (const auto plane = Corvane::QuickAccess::Player::transform()) {
        leftmost = std::min(leftmost, plane->Position().x);
        rightmost = std::max(rightmost, plane->Position().x);
      }
      Engine::Renderer::Compose();
      mostBatches = std::max(mostBatches, Engine::Renderer::GetStatistics().batches);
    }
  }
  // In units across the field, so that a finger that moved nothing shows.
  state.counters["plane_x_range"] = rightmost - leftmost;
  const double gameSeconds = frames * Engine::Time::kStep;
  state.counters["game_seconds"] = gameSeconds;
  state.counters["game_seconds_a_second"] = gameSeconds / (simulated / 1000);
  ReportSlowest(state, std::move(costs));
  state.counters["most_batches"] = mostBatches;
  state.counters["won"] = Engine::Scenes::ActiveName() == "Win";
  if (const auto level = Engine::Scenes::Find<Corvane::LevelManager>()) state.counters["wave"] = level->currentWave;
  state.counters["alive"] = static_cast<double>(Corvane::LevelManager::aliveEnemy.size());
  int kills = 0;
  for (const auto& [id, count] : Corvane::LevelManagerCore::enemyKilled) kills += count;
  state.counters["kills"] = kills;
}

/// Loads "Menu" again and again. The first load, which reads and builds everything, must take under 300 ms, and each
/// later one under 100 ms. Run it alone for the first, as other cases share what they load.
void LoadMenu(benchmark::State& state) {
  const Session session;
  std::vector<LoadTime> loads;
  for ([[maybe_unused]] auto iteration : state) loads.push_back(TimeLoad("Menu"));
  if (Engine::Scenes::ActiveName() != "Menu") state.SkipWithError("Menu did not load");
  CountLoads(state, loads);
}

/// Loads the battle scene of level 50 on Crazy again and again, each under 100 ms. The menu comes first, as in the
/// game, so that the first load finds what the menu has read already.
void LoadBattle(benchmark::State& state) {
  const Session session;
  TimeLoad("Menu");
  ShowPopUpChoose::openLevel = kLevels;
  ShowPopUpChoose::modePlay = kCrazy;
  std::vector<LoadTime> loads;
  for ([[maybe_unused]] auto iteration : state) loads.push_back(TimeLoad("Level50"));
  if (Engine::Scenes::ActiveName() != "Level50") state.SkipWithError("Level50 did not load");
  CountLoads(state, loads);
}

/// The most memory that the process has held so far, in MB.
double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
}

/// The heap in use, in MB: what the allocator has handed out, the buffers that it maps on their own included.
double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// The menu on the way into a level: how long it took to load, and the heap in use once it had.
struct MenuVisit {
  double loadMs = 0, heapMb = 0;
};

/// From the menu into the level, flown for a while. Nothing if the level never came.
std::optional<MenuVisit> PlayAWhile(int level) {
  const MenuVisit menu{TimeLoad("Menu").Total(), HeapMegabytes()};
  if (!StartLevel(level, kCrazy)) return std::nullopt;
  for (int frame = 0; frame < kFramesALevel && !LevelIsOver(); ++frame) {
    Shield();
    RunFrames(1);
    Engine::Renderer::Compose();
  }
  return menu;
}

/// Levels 1 to 50 on Crazy in turn, and then 1 to 10 again. The peak must stay under 200 MB, and be no higher after
/// fifty levels than after ten, within 10 %. The second round of ten tells a leak, which grows on every level, from
/// what is kept of content once read: the heap in use on the menu, between the second and the last level of that round,
/// must not grow from level to level. The slowest return to the menu shows what the pictures let go of cost. Run it
/// alone, or it counts what other cases held.
void FiftyLevels(benchmark::State& state) {
  const Session session;
  double afterOne = 0, afterTen = 0, afterFifty = 0, slowestMenu = 0;
  constexpr int kReplayed = 10;
  // Between the menus before these two levels of the second round, each of the levels in between has been played
  // before, so its pictures and content are in.
  constexpr int kWarmFrom = kLevels + 1, kWarmTo = kLevels + kReplayed - 1;
  double heapWarmFrom = 0, heapWarmTo = 0;
  for ([[maybe_unused]] auto iteration : state) {
    for (int round = 0, played = 0; round < 2; ++round) {
      for (int level = 1; level <= (round == 0 ? kLevels : kReplayed); ++level, ++played) {
        const std::optional<MenuVisit> menu = PlayAWhile(level);
        if (!menu) {
          state.SkipWithError(("Level" + std::to_string(level) + " did not load").c_str());
          break;
        }
        if (played == kWarmFrom) heapWarmFrom = menu->heapMb;
        if (played == kWarmTo) heapWarmTo = menu->heapMb;
        if (played > 0) slowestMenu = std::max(slowestMenu, menu->loadMs);
        if (played == 0) afterOne = PeakMegabytes();
        if (played + 1 == kReplayed) afterTen = PeakMegabytes();
        if (played + 1 == kLevels) afterFifty = PeakMegabytes();
      }
    }
  }
  const double afterReplay = PeakMegabytes();
  state.counters["peak_mb_after_1"] = afterOne;
  state.counters["peak_mb_after_10"] = afterTen;
  state.counters["peak_mb_after_50"] = afterFifty;
  state.counters["growth_percent"] = 100 * (afterFifty - afterTen) / afterTen;
  state.counters["peak_mb_after_10_more"] = afterReplay;
  state.counters["slowest_menu_ms"] = slowestMenu;
  state.counters["heap_mb_on_the_menu_warm"] = heapWarmFrom;
  state.counters["heap_kb_a_level_warm"] = (heapWarmTo - heapWarmFrom) * 1024 / (kWarmTo - kWarmFrom);
}

/// Ends the level under way as its last wave's end does, and waits on "Win" while it pays. False if it never came.
bool WinLevel() {
  constexpr int kMostFramesToWin = 10 * Engine::Time::kFramesPerSecond;
  constexpr int kFramesOnWin = 2 * Engine::Time::kFramesPerSecond;
  RunFrames(2);
  const auto level = Engine::Scenes::Find<Corvane::LevelManager>();
  if (!level) return false;
  level->EndLevel();
  for (int frame = 0; frame < kMostFramesToWin && Engine::Scenes::ActiveName() != "Win"; ++frame) {
    Shield();
    RunFrames(1);
  }
  RunFrames(kFramesOnWin);
  return Engine::Scenes::ActiveName() == "Win";
}

/// Level 1 on Easy won 300 times in a row, each through the game's own victory and "Win", and back to the menu. A
/// player who never goes online can win thousands in one sitting, so once warm the heap in use on the menu must not
/// grow from one won level to the next (`heap_kb_a_won_level`, over the last 150). Warm means past the first 150: by
/// then the analytics records that are kept in memory, the latest thousand at about eight a won level, are full.
void WonLevels(benchmark::State& state) {
  const Session session;
  constexpr int kWon = 300, kWarm = 150;
  double heapWarm = 0, heapLast = 0;
  for ([[maybe_unused]] auto iteration : state) {
    for (int won = 0; won < kWon; ++won) {
      TimeLoad("Menu");
      const double heap = HeapMegabytes();
      if (won == kWarm) heapWarm = heap;
      heapLast = heap;
      if (!StartLevel(1, kEasy) || !WinLevel()) {
        state.SkipWithError("Level1 was not won");
        break;
      }
    }
  }
  state.counters["heap_mb_on_the_menu_warm"] = heapWarm;
  state.counters["heap_kb_a_won_level"] = (heapLast - heapWarm) * 1024 / (kWon - 1 - kWarm);
}

BENCHMARK(CrazyLevel50)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadMenu)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadBattle)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(FiftyLevels)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(WonLevels)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
