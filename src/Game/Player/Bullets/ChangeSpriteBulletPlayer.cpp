/*
 * Looks up a sprite by aircraft, bullet name and gun level in the map on the shared template, and
 * puts it on the owner's renderer. This happens on waking, except in the Demo scene, and again in
 * the Menu scene whenever the current aircraft changes. If the map or the name is missing, the
 * renderer keeps the sprite it has.
 */
#include "Game/Player/Bullets/ChangeSpriteBulletPlayer.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Data/UpgradePlayer.h"
#include "Game/Player/Bullets/BulletPlayerSpritesData.h"

using Vuzad::Data::AirCraftHandler;

namespace {

constexpr int kRanksPerLook = 2;

}  // namespace

REGISTER_COMPONENT(ChangeSpriteBulletPlayer);

void ChangeSpriteBulletPlayer::Describe(Engine::Schema<ChangeSpriteBulletPlayer>& schema) {
  schema.Field("nameBullet", &ChangeSpriteBulletPlayer::nameBullet);
  schema.Field("spritesData", &ChangeSpriteBulletPlayer::spritesData).Required();
  schema.Operation("Bullet", &ChangeSpriteBulletPlayer::Bullet);
}

void ChangeSpriteBulletPlayer::OnWake() {
  if (Engine::Scenes::ActiveName() != "Demo") Bullet();
}

void ChangeSpriteBulletPlayer::OnStart() {
  if (Engine::Scenes::ActiveName() == "Menu")
    AirCraftHandler::OnCurrentAircraftChange.Subscribe(this, [this] { Bullet(); });
}

Engine::Sprite ChangeSpriteBulletPlayer::GetSpriteBullet(const std::string& nameplane, const std::string& namebullet,
                                                         int level) const {
  const auto data = spritesData->Get<BulletPlayerSpritesData>();
  data->CheckLoad();
  if (!data->Sprites) return {};
  // Plane "A", bullet "B" and level 3 are looked up as "bullet_A_B_3", so the sprite files must be
  // named this way.
  const auto found = data->Sprites->find("bullet_" + nameplane + "_" + namebullet + "_" + std::to_string(level));
  return found != data->Sprites->end() ? found->second : Engine::Sprite();
}

void ChangeSpriteBulletPlayer::Bullet() {
  const Vuzad::Data::UpgradePlayer gun(Vuzad::Data::UpgradeKind::BulletDamage);
  const std::string aircraft(Engine::EnumName(Vuzad::Data::AirCraftKind(AirCraftHandler::currentAirCraft)));
  // The division drops the remainder: ranks 0 and 1 ask for level 0, and rank 5 for level 2.
  if (const Engine::Sprite look = GetSpriteBullet(aircraft, nameBullet, gun.GetUpgrade().rank / kRanksPerLook))
    Owner().Get<Engine::SpriteRenderer>()->sprite = look;
}
