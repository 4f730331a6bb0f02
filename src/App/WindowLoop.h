#pragma once

namespace Engine {
class Window;
}

namespace App {

/// Runs and shows frames in step with the clock until the application is asked to quit. While the window is lost the
/// application is paused, and no frames run.
void RunInWindow(Engine::Window& window);

}  // namespace App
