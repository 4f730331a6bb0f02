#include "Stage.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <fmt/format.h>

#include "App/Launch.h"
#include "Command.h"
#include "Coverage.h"
#include "Engine/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Strings.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/Time.h"
#include "Platform/Device/Links.h"
#include "Platform/Settings.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Journal.h"
#include "Run.h"
#include "Support/Patience.h"

namespace Playtest::Stage {
namespace {

using SteadyClock = std::chrono::steady_clock;

enum class State { Fresh, StoresOpen, Running, Ended };

State state = State::Fresh;
std::string firstError;
bool keepingLog = true;
std::string watchedText;
bool watchedSeen = false;
double suspendedSeconds = 0;
SteadyClock::time_point nextFrameDue;

// An `allow log` holds for the whole script, since a launch logs before the line after it is reached.
bool IsAllowed(std::string_view error) {
  return std::ranges::any_of(Run::Current().lines, [&](const Line& line) {
    Words words(line.text);
    return words.Take("allow log") && !words.AtEnd() && error.find(words.Text()) != error.npos;
  });
}

void OnLogged(Engine::Log::Level level, std::string_view text) {
  if (keepingLog) Run::Current().Append("log", text);
  if (!watchedText.empty() && text.find(watchedText) != text.npos) watchedSeen = true;
  if (Run::Current().verbose) fmt::print("[{:.2f}] {}\n", Engine::Time::RealNow(), text);
  if (level == Engine::Log::Level::Error && firstError.empty() && !IsAllowed(text)) firstError = text;
}

void FailOnLoggedError() {
  if (!firstError.empty()) throw Failure("the game logged an error: " + firstError);
}

void OpenStores() {
  WatchStores();
  App::Options options = Run::Current().options;
  // A script reads the same on every machine. As the system's language would, this gives way to settings.yaml, to
  // the language chosen in the game and to `set language=...`.
  Platform::Settings::Set("language", "en");
  for (const std::string& setting : Run::Current().Read("settings")) options.settings.push_back(setting);
  App::OpenFolders(options);
  HandLinks();
  state = State::StoresOpen;
}

void CarryClock() {
  auto& carried = Run::Current().carried->clock;
  *fmt::format_to_n(carried, sizeof carried - 1, "{}", Engine::Clock::Now().ToRoundTrip()).out = '\0';
}

void RunLine(const Line& line) {
  Words words(line.text);
  const Command& command = Command::Take(words);
  if (command.needs == Command::Needs::RunningGame && !IsRunning()) throw Failure("a running game", "none");
  if (command.needs == Command::Needs::Stores && state == State::Fresh) OpenStores();
  command.action(words);
  words.ExpectEnd();
  FailOnLoggedError();
  CarryClock();
}

// The explorer forks games of its own, from a process that has not opened the stores.
bool NeedsNewProcess(const Line& line) {
  const bool startsGames = Words(line.text).Take("launch") || Words(line.text).Take("explore");
  return state == State::Ended || (state == State::StoresOpen && startsGames);
}

void KeepPace() {
  nextFrameDue = std::max(nextFrameDue, SteadyClock::now() - std::chrono::milliseconds(100)) +
                 std::chrono::microseconds(1'000'000 / Engine::Time::kFramesPerSecond);
  std::this_thread::sleep_until(nextFrameDue);
}

void RunFrame() {
  if (!IsRunning()) throw Failure("a running game", "that it has quit");
  if (Run::Current().realtime) KeepPace();
  BeforeFrame.Raise();
  Engine::Application::RunFrame();
  if (Engine::Application::IsQuitRequested()) Quit();
  FailOnLoggedError();
}

int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds * Engine::Time::kFramesPerSecond)); }

}  // namespace

void HandLinks() {
  std::vector<std::string> prefixes;
  for (const std::string_view prefix : Engine::Split(Run::Current().carried->unhandledLinks, ' '))
    if (!prefix.empty()) prefixes.emplace_back(prefix);
  Platform::Links::SetUnhandled(std::move(prefixes));
}

void WatchStores() {
  Run::Carried& carried = *Run::Current().carried;
  Platform::Files::Detail::SetRefusal(carried.diskRefusal);
  if (carried.killAfterWrite < 0) return;
  Platform::Journal::observer = [](std::string_view step) {
    Run::Carried& carried = *Run::Current().carried;
    if (carried.killInScene[0] != '\0' && Engine::Scenes::ActiveName() != carried.killInScene) return;
    Run::Current().Append("writes", step);
    if (++carried.writesSeen != carried.killAfterWrite) return;
    fmt::print("killed after store write {}: {}\n", carried.writesSeen, step);
    // Nothing of the script is left to this process, and the next one has no game to drive.
    carried.nextLine = Run::Current().lines.size() - 1;
    Kill();
  };
}

bool PlayLines() {
  const Run& run = Run::Current();
  Engine::Log::SetSink(OnLogged);
  try {
    Engine::Clock::Set(run.carried->clock);
    for (size_t& next = run.carried->nextLine; next < run.lines.size() && !NeedsNewProcess(run.lines[next]); ++next) {
      RunLine(run.lines[next]);
    }
    if (IsRunning()) Quit();
    Platform::DataFolder::Close();
    FailOnLoggedError();
    return true;
  } catch (const std::exception& failure) {
    run.Report(failure.what());
    // The game is left as it stands: taking it down could only add noise.
    std::_Exit(EXIT_FAILURE);
  }
}

bool IsRunning() { return state == State::Running; }

void KeepLog(bool keeping) { keepingLog = keeping; }

void WatchLog(std::string text) {
  watchedText = std::move(text);
  watchedSeen = false;
}

bool SawWatched() { return watchedSeen; }

void Launch(const std::string& firstScene) {
  if (IsRunning()) throw Failure("no running game", "one");
  OpenStores();
  if (!firstScene.empty()) Platform::Settings::Set("scene", firstScene);
  Engine::Random::Seed(Run::Current().seed + Run::Current().carried->launches++);
  App::StartGame();
  state = State::Running;
  RunFrame();
}

void Quit() {
  state = State::Ended;
  Engine::Application::Shutdown();
}

void Kill() {
  Run::Carried& carried = *Run::Current().carried;
  ++carried.nextLine;
  carried.killedOnPurpose = true;
  std::fflush(nullptr);
  FlushCoverage();
  std::raise(SIGKILL);
  std::abort();
}

void Suspend() { Engine::Application::SetPaused(true); }

void Resume() {
  Engine::Application::SetPaused(false);
  // The first frame takes in the gap, and the clock moves with the frames, so it must not count the gap twice.
  const double gap = std::exchange(suspendedSeconds, 0);
  Engine::Clock::Shift(-gap);
  Engine::Time::AddGap(gap);
  RunFrames();
}

void RunFrames(int count) {
  for (int i = 0; i < count && IsRunning(); ++i) RunFrame();
}

void RunSeconds(double seconds) {
  if (!Engine::Application::IsPaused()) return RunFrames(FramesIn(seconds));
  // A suspended game gets no frames. It finds that the time has passed when it comes back.
  Engine::Clock::Shift(seconds);
  suspendedSeconds += seconds;
}

bool RunUntil(const std::function<bool()>& condition, double limitSeconds) {
  // A game that talks to a server hears from it by the real clock, however fast its frames run; one that does not
  // comes out the same on every machine, so that the game's seconds alone are enough.
  const bool talksOutside = !Platform::Settings::Text("server.url").empty();
  const SteadyClock::time_point deadline = Patience::Deadline();
  for (int framesLeft = FramesIn(limitSeconds); !condition(); RunFrame()) {
    if (framesLeft > 0)
      --framesLeft;
    else if (!talksOutside || SteadyClock::now() > deadline)
      return false;
  }
  return true;
}

}  // namespace Playtest::Stage
