#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Game/Ext/Messages/PvPRecords.h"

namespace Engine {
class Popup;
}

/// The way into PvP from the menu: it asks the server for the player's standing and opens the PvP panel, claims the
/// chest of a won match on the way back, and opens the server's maintenance and update notices.
class PvPManager : public Engine::Component {
 public:
  static void Describe(Engine::Schema<PvPManager>& schema);

  /// The menu's manager; empty outside the menu.
  static inline Engine::Ref<PvPManager> Instance;
  /// The match just finished was won, and its chest is still to be claimed.
  static inline bool Win = false;
  /// The menu is entered from a result: the PvP panel opens again.
  static inline bool OpenPVP = false;
  /// Raised with the mode and the number of chests that remain.
  static inline Engine::Event<int, int> OnReceiveChest;

  /// The record of a mode (1 is one against one) from the server's last list. The list outlives the menu, since the
  /// match and the result read from it.
  static std::optional<PvPInfo> GetCurrentInfoByMode(int mode);

  void OnClickMultiplayer();
  void OpenMode(const std::vector<PvPInfo>& infos);
  void OnReceiveChestCall(int mode, int chestRemaining);
  void OpenForceUpdate();
  void OpenMaintenance();
  void WarningInternet();

  Engine::Ref<Engine::Object> panelReceiveChest;
  Engine::Ref<Engine::Popup> popupMultiplayer;
  Engine::Ref<Engine::Popup> popupMaintenance, popupForceUpdate;
  Engine::Ref<Engine::Object> internetWarning;

  static inline std::vector<PvPInfo> _listInfo;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;
};
