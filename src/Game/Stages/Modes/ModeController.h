#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {
class Text;
}
class UIMode;

/// The countdown to the modes' next day, shown on both popups. At midnight, with a popup open, it starts the new day.
/// It sits on an object that stays active, so that it counts while the popups are closed.
class ModeController : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ModeController>& schema);

  void ResetMode();
  int RandomAC();

  Engine::Ref<UIMode> assaultMode, interceptMode;
  Engine::Ref<Engine::Text> timeResetAssualt, timeResetBoss;

 protected:
  void OnStart() override;

 private:
  void OnUpdate() override;
  bool APopupIsOpen() const;

  /// Seconds to the reset.
  double _timer = 0;
  std::vector<int> _listAvailable;
  std::vector<int> _listCandidate;
  std::string _tempStr;
};
