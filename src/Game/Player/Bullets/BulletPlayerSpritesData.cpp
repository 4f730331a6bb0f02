/*
 * Turns the sprite list into a map by bare file name, once.
 */
#include "Game/Player/Bullets/BulletPlayerSpritesData.h"

#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Logger.h"

REGISTER_COMPONENT(BulletPlayerSpritesData);

void BulletPlayerSpritesData::Describe(Engine::Schema<BulletPlayerSpritesData>& schema) {
  schema.Field("ListSprites", &BulletPlayerSpritesData::ListSprites);
}

void BulletPlayerSpritesData::CheckLoad() {
  if (Sprites) return;
  if (!ListSprites) return Vorn::Logger::Log("ListSprites is null");
  Vorn::Logger::Log("Init dictionary");
  Sprites.emplace();
  // "a/b" is filed as "b". Without a slash, rfind's npos plus 1 wraps to 0 and keeps the whole
  // name. Of equal names, the last wins.
  for (const Engine::Sprite& sprite : *ListSprites)
    (*Sprites)[sprite.Name().substr(sprite.Name().rfind('/') + 1)] = sprite;
}
