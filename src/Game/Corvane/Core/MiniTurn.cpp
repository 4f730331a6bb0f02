/*
 * Describes a spawn entry's fields and fills in the action names its triggers can choose from.
 */
#include "Game/Corvane/Core/MiniTurn.h"

#include "Engine/Core/Schema.h"
#include "Game/Corvane/Core/BaseEnemy.h"

namespace Corvane {

void MiniTurn::Describe(Engine::Schema<MiniTurn>& schema) {
  schema.Field("enemyTemplate", &MiniTurn::enemyTemplate).Required();
  schema.Field("properties", &MiniTurn::properties);
  schema.Field("pointAndAction", &MiniTurn::pointAndAction);
}

void MiniTurn::LoadAction() {
  // Needs a template that carries a `BaseEnemy`. The names are fetched once, and each trigger gets
  // its own copy.
  const std::vector<std::string> names = enemyTemplate->Get<BaseEnemy>()->GetListActionName();
  for (PointAndAction& trigger : pointAndAction) trigger.listAcitonName = names;
}

}  // namespace Corvane
