#pragma once

#include <map>
#include <optional>

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

/// The looks of all aircraft's bullets. It sits on a template that the bullets share and nobody copies.
class BulletPlayerSpritesData : public Engine::Component {
 public:
  static void Describe(Engine::Schema<BulletPlayerSpritesData>& schema);

  /// Builds `Sprites` on first use.
  void CheckLoad();

  /// By file name, without the folder.
  std::optional<std::map<std::string, Engine::Sprite>> Sprites;
  std::optional<std::vector<Engine::Sprite>> ListSprites;
};
