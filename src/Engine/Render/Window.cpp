#include "Engine/Render/Window.h"

#include <csignal>

#include "Engine/Application.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Backend/Presenter.h"
#include "Engine/Render/Backend/Sdl.h"
#include "Engine/Render/Display.h"
#include "Engine/Render/Renderer.h"

namespace Engine {
namespace {

// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.9f;
constexpr int kSmallestFraction = 4;

// Set from a signal handler, so a flag and no more; the next look at the events turns it into a quit.
volatile std::sig_atomic_t hungUp = 0;

void NoteHangUp(int) { hungUp = 1; }

/// Keeps SDL's video running. SDL turns SIGINT and SIGTERM into a quit; a hang-up, which the game gets when the
/// terminal that started it is closed, would otherwise end it with no quit hook run.
struct Video {
  Video() {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Sdl::Fail(kNoDisplay);
    // Finding no display, SDL settles for a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error(std::string(kNoDisplay) + ". Run this on a desktop, or set DISPLAY.");
    }
    NoteHangUps();
  }
  Video(const Video&) = delete;
  ~Video() {
    sigaction(SIGHUP, &before_, nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  static constexpr char kNoDisplay[] = "There is no display to open a window on";

  // A game started with hang-ups ignored, as under nohup, keeps them ignored, as SDL leaves an ignored SIGINT or
  // SIGTERM alone.
  void NoteHangUps() {
    sigaction(SIGHUP, nullptr, &before_);
    if (before_.sa_handler != SIG_DFL) return;
    struct sigaction hangUp {};
    hangUp.sa_handler = NoteHangUp;
    hangUp.sa_flags = SA_RESTART;  // a store write under way goes on, and the quit comes after it
    sigemptyset(&hangUp.sa_mask);
    sigaction(SIGHUP, &hangUp, nullptr);
  }

  struct sigaction before_ {};
};

Sdl::Owned<SDL_Window> OpenWindow(const std::string& title) {
  SDL_Rect desktop{0, 0, Screen::kWidth, Screen::kHeight};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const PixelRect fit = Screen::Letterbox(desktop.w, RoundToInt(desktop.h * kShareOfDesktop));
  Sdl::Owned<SDL_Window> window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                 fit.width, fit.height,
                                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) Sdl::Fail("Cannot open a window");
  SDL_SetWindowMinimumSize(window.get(), Screen::kWidth / kSmallestFraction, Screen::kHeight / kSmallestFraction);
  return window;
}

void HandleKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  if (code == SDLK_ESCAPE && !key.repeat) Input::Feed::PressBack();
  if (code == SDLK_BACKSPACE) Input::Feed::Type({&Input::kBackspace, 1});
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) Input::Feed::Type({&Input::kEnter, 1});
}

}  // namespace

class Window::Desktop {
 public:
  explicit Desktop(const std::string& title)
      : window_(OpenWindow(title)), renderer_(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC)) {
    if (!renderer_) Sdl::Fail("Cannot draw into the window");
    presenter_ = Presenter::For(*renderer_);
  }

  bool IsLost() const { return minimized_ || unfocused_; }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        return Application::RequestQuit();
      case SDL_WINDOWEVENT:
        return HandleChange(event.window.event);
      case SDL_MOUSEMOTION:
        return MovePointer(event.motion.x, event.motion.y);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        return HandleButton(event.button);
      case SDL_MOUSEWHEEL:
        return Input::Feed::TurnWheel(IsLost() ? 0 : event.wheel.preciseY);
      case SDL_KEYDOWN:
        return HandleKey(event.key);
      case SDL_TEXTINPUT:
        return Input::Feed::Type(event.text.text);
    }
  }

  void Present() {
    if (minimized_) return;
    FollowDisplay();
    const PixelRect place = Letterbox();
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    presenter_->Draw(Renderer::Compose(place.width, place.height), place);
    SDL_RenderPresent(renderer_.get());
  }

 private:
  void FollowDisplay() {
    if (std::exchange(verticalSync_, Display::verticalSync) != Display::verticalSync)
      SDL_RenderSetVSync(renderer_.get(), verticalSync_);
    if (std::exchange(resolution_, Display::resolution) != Display::resolution) {
      int height = 0;
      SDL_GetWindowSize(window_.get(), nullptr, &height);
      SDL_SetWindowSize(window_.get(), height * resolution_.x / resolution_.y, height);
    }
  }

  void HandleChange(int change) {
    if (change == SDL_WINDOWEVENT_MINIMIZED) minimized_ = true;
    if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) minimized_ = false;
    if (change == SDL_WINDOWEVENT_FOCUS_LOST) unfocused_ = true;
    if (change == SDL_WINDOWEVENT_FOCUS_GAINED) unfocused_ = minimized_ = false;
    if (IsLost()) Input::Feed::ReleasePointer();
  }

  void HandleButton(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT || IsLost()) return;
    MovePointer(button.x, button.y);
    button.state == SDL_PRESSED ? Input::Feed::PressPointer() : Input::Feed::ReleasePointer();
  }

  // On a dense display the pointer comes in units that are larger than a pixel.
  void MovePointer(int x, int y) {
    glm::ivec2 units;
    SDL_GetWindowSize(window_.get(), &units.x, &units.y);
    const Vec2 pixel = (Vec2(x, y) + 0.5f) * Vec2(PixelSize()) / Vec2(units);
    Input::Feed::MovePointer(Screen::FromWindow(pixel, Letterbox()));
  }

  glm::ivec2 PixelSize() const {
    glm::ivec2 size(0);
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    return size;
  }

  PixelRect Letterbox() const {
    const glm::ivec2 size = PixelSize();
    return Screen::Letterbox(size.x, size.y);
  }

  Video video_;
  Sdl::Owned<SDL_Window> window_;
  Sdl::Owned<SDL_Renderer> renderer_;
  std::unique_ptr<Presenter> presenter_;
  glm::ivec2 resolution_{Screen::kWidth, Screen::kHeight};
  bool verticalSync_ = true;
  bool minimized_ = false;
  bool unfocused_ = false;
};

Window::Window(const std::string& title) : desktop_(std::make_unique<Desktop>(title)) {}

Window::~Window() = default;

void Window::HandleEvents(double waitSeconds) {
  if (waitSeconds > 0 && !hungUp) SDL_WaitEventTimeout(nullptr, static_cast<int>(waitSeconds * 1000));
  for (SDL_Event event; SDL_PollEvent(&event);) desktop_->Handle(event);
  if (hungUp) Application::RequestQuit();
}

bool Window::IsLost() const { return desktop_->IsLost(); }

void Window::Present() { desktop_->Present(); }

}  // namespace Engine
