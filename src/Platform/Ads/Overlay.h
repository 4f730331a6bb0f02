#pragma once

#include <functional>
#include <string_view>

#include "Engine/Scene/Component.h"

namespace Platform::Ads {

/// The top of a placeholder ad or consent form. It lies over every scene and holds the game until it is closed.
class Overlay : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Overlay>& schema);

  /// Shows a copy of the template, and calls `onClosed` in the frame after it has gone. There is room for one at a
  /// time: returns false when another is up.
  static bool Show(std::string_view templateName, std::function<void()> onClosed);

  void Close();

 private:
  static inline Engine::Ref<Overlay> shown_;
  std::function<void()> onClosed_;
};

}  // namespace Platform::Ads
