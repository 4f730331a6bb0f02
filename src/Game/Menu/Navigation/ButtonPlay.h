#pragma once

#include "Engine/Scene/Component.h"

/// The home page's way into the campaign.
class ButtonPlay : public Engine::Component {
 public:
  static constexpr char kMapPopup[] = "UISelectMap";

  static void Describe(Engine::Schema<ButtonPlay>& schema);

  void OnClickPlay();
};
