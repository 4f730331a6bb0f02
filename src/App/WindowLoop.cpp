#include "App/WindowLoop.h"

#include <chrono>
#include <ctime>
#include <thread>

#include "Engine/Application.h"
#include "Engine/Render/Display.h"
#include "Engine/Render/Window.h"
#include "Engine/Time/Time.h"

namespace App {
namespace {

namespace Application = Engine::Application;
using Engine::Time::kStep;

// A display near 60 Hz holds the loop to its own beat. This much slack keeps its jitter from doubling steps.
constexpr double kSlack = kStep / 2;
// Further behind than this, the game lets the time go rather than racing through it.
constexpr double kLongestCatchUp = 6 * kStep;
constexpr double kPausedRedraw = 0.25;

// Unlike the standard steady clock, this one goes on while the machine sleeps.
double Now() {
  timespec time;
  clock_gettime(CLOCK_BOOTTIME, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

void WaitWhileLost(Engine::Window& window) {
  Application::SetPaused(true);
  while (window.IsLost() && !Application::IsQuitRequested()) {
    window.Present();
    window.HandleEvents(kPausedRedraw);
  }
  if (!window.IsLost()) Application::SetPaused(false);
}

}  // namespace

void RunInWindow(Engine::Window& window) {
  double due = Now();
  double shown = 0;
  while (true) {
    std::this_thread::sleep_for(std::chrono::duration<double>(due - Now()));
    window.HandleEvents();
    if (window.IsLost()) WaitWhileLost(window);
    if (Application::IsQuitRequested()) return;

    const double now = Now();
    if (now - due > kLongestCatchUp) {
      Engine::Time::AddGap(now - due);
      due = now;
    }
    do {
      Application::RunFrame();
      due += kStep;
    } while (due + kSlack < now && !Application::IsQuitRequested());

    if (due - shown + kSlack < 1.0 / Engine::Display::targetFrameRate) continue;
    shown = due;
    window.Present();
  }
}

}  // namespace App
