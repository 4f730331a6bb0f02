/*
 * Declares the content fields of a list of waypoints and reports a path without any; following it
 * is done elsewhere.
 */
#include "Engine/Motion/Path.h"

#include "Engine/Scene/Describe.h"

namespace Engine {

REGISTER_COMPONENT(Path);

void Path::Describe(Schema<Path>& schema) {
  schema.Field("points", &Path::points).Required();
  schema.Field("type", &Path::type);
  schema.Field("looped", &Path::looped);
}

void Path::CheckContent() const {
  if (points.empty()) ReportProblem("a path needs a point");
}

}  // namespace Engine
