#pragma once

#include <vector>

#include "Engine/Render/Sprite.h"
#include "Game/Stages/Scenery/TextureScroller.h"

/// A scroller with a choice of sprites, which all of them make together.
class BackGround : public TextureScroller {
 public:
  static void Describe(Engine::Schema<BackGround>& schema);

  /// Into `tex`. Every scroller that starts puts it back to 0.
  static inline int index = 0;

  std::vector<Engine::Sprite> tex;

 protected:
  void OnStart() override;
  void OnUpdate() override;
};
