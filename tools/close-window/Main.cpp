// close-window WINDOW: asks an X11 window to close, as a window manager's close button does, and leaves it to the
// program whether and how it goes. For tests that have no window manager on their display.
#include <cstdio>
#include <cstdlib>

#include <X11/Xlib.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("Usage: close-window WINDOW\n  WINDOW is the window's id, as xdotool gives it.\n", stderr);
    return EXIT_FAILURE;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("close-window: cannot open the display\n", stderr);
    return EXIT_FAILURE;
  }
  char* end = nullptr;
  const auto window = static_cast<Window>(std::strtoul(argv[1], &end, 0));
  if (window == 0 || *end != '\0') {
    std::fprintf(stderr, "close-window: '%s' is not a window's id\n", argv[1]);
    XCloseDisplay(display);
    return EXIT_FAILURE;
  }
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  const bool sent = XSendEvent(display, window, False, NoEventMask, &event) != 0;
  XCloseDisplay(display);
  return sent ? EXIT_SUCCESS : EXIT_FAILURE;
}
