#include "Game/Corvane/Core/BaseTurnManager.h"

#include "Engine/Motion/Path.h"
#include "Engine/Scene/Describe.h"

namespace Corvane {

REGISTER_COMPONENT(BaseTurnManager);

void BaseTurnManager::Describe(Engine::Schema<BaseTurnManager>& schema) {
  schema.Field("path", &BaseTurnManager::path);
}

void BaseTurnManager::CheckContent() const {
  if (path && !path->Get<Engine::Path>()) ReportProblem("the path's template has no Path");
}

}  // namespace Corvane
