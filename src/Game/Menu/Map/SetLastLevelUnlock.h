#pragma once

#include "Engine/Scene/Component.h"

class LinesController;

/// Marks the highest unlocked level. Its children are the map's nodes, in order.
class SetLastLevelUnlock : public Engine::Component {
 public:
  static void Describe(Engine::Schema<SetLastLevelUnlock>& schema);

  void SetPosLastUnlock();

  Engine::Ref<LinesController> linesController;

 protected:
  void OnStart() override { SetPosLastUnlock(); }
};
