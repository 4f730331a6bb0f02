#pragma once

#include <string>

#include "Engine/Scene/Component.h"

/// Where this installation came from, as the maker's Android class says: "google-play", or the package of the game
/// whose offerwall brought the player here.
class UtmHelper : public Engine::Component {
 public:
  static void Describe(Engine::Schema<UtmHelper>& schema);

  /// The empty text when the class knows nothing. Throws when the class cannot be reached, as on a desktop without the
  /// setting "device.installSource".
  static std::string GetUTMInfo();

  static inline std::string utm_source;  // kept for the port; nothing reads it

 protected:
  void OnStart() override;
};
