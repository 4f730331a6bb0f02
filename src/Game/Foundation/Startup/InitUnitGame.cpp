#include "Game/Foundation/Startup/InitUnitGame.h"

#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Data/UpgradePlayer.h"
#include "Game/Foundation/Tables/Deserializer.h"

REGISTER_COMPONENT(InitUnitGame);

void InitUnitGame::Describe(Engine::Schema<InitUnitGame>& schema) {
  schema.Field("serializableSet", &InitUnitGame::serializableSet);
}

void InitUnitGame::OnWake() { Deserializer::Deserialize(serializableSet); }

void InitUnitGame::OnStart() {
  using enum Vuzad::Data::UpgradeKind;
  // Making a track moves its older keys over and creates its record.
  for (const auto kind : {BulletDamage, Fuel, Wingman}) const Vuzad::Data::UpgradePlayer track(kind);
}
