#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Template.h"
#include "Game/Foundation/Singletons/Singleton.h"

namespace Engine {
class RectTransform;
}

/// Makes popups from templates on demand, for `KivManager` to open by name.
class KivBind : public TessalyGame::Tools::Singleton<KivBind> {
 public:
  static void Describe(Engine::Schema<KivBind>& schema);

  /// The new popup is not shown. False when there is no such template.
  bool SyncLoadUIPopup(const std::string& namePopup);

  std::vector<Engine::Template> storePopups;
  /// The parent of each template's copy.
  std::vector<Engine::Ref<Engine::RectTransform>> storeParents;
};
